/*
 * Types a text out one character at a time. AddWriter creates a single TextWriterSingle on first
 * use and gives it each later text as well, replacing one that is still running. OnUpdate passes
 * it the frame time, which Advance turns into characters. Once the text is complete or canWriter
 * is cleared, Advance shows it whole and runs the completion action.
 */
#include "core/widgets/text_writer_custom.h"

#include "base/text.h"

namespace core {

REGISTER_COMPONENT(TextWriterCustom);

void TextWriterCustom::AddWriter_Static(ui::Text displayText, std::string textToWrite,
                                        float timePerCharacter, base::Callback<> onCompleteSentence)
{
    instance->AddWriter(std::move(displayText), std::move(textToWrite), timePerCharacter,
                        std::move(onCompleteSentence));
}

void TextWriterCustom::AddWriter(ui::Text displayText, std::string textToWrite,
                                 float timePerCharacter, base::Callback<> onCompleteSentence)
{
    if (!textWriterSingle) {
        textWriterSingle = TextWriterSingle{timePerCharacter, std::move(onCompleteSentence)};
    }
    textWriterSingle->SetText(std::move(displayText), std::move(textToWrite));
}

void TextWriterCustom::OnUpdate()
{
    if (textWriterSingle) textWriterSingle->Advance(engine::time::Delta());
}

void TextWriterCustom::TextWriterSingle::SetText(ui::Text target, std::string text)
{
    displayText = std::move(target);
    textToWrite = std::move(text);
    characterIndex = 0;
    timer = 0;
    canWriter = true;
    isWriting = true;
}

void TextWriterCustom::TextWriterSingle::Advance(float seconds)
{
    if (!displayText) return;
    timer -= seconds;
    // A long frame writes several characters: at 0.05 seconds each, a first frame of 0.12 takes
    // the timer from -0.12 to 0.03 in three rounds.
    while (timer <= 0) {
        timer += timePerCharacter;
        WriteCharacter();
        if (canWriter && characterIndex < textToWrite.size()) continue;

        // The target is emptied before the action runs, so the action may start a new text, and
        // the return leaves that text for the next frame.
        std::exchange(displayText, {}).SetText(textToWrite);
        isWriting = false;
        OnCompleteSentence();
        return;
    }
}

void TextWriterCustom::TextWriterSingle::WriteCharacter()
{
    SkipTags();
    const std::string_view text = textToWrite;
    // Shows what comes before the index and only then moves past one more character, so the screen
    // lags by one; the full text that Advance sets at the end makes up for it.
    displayText.SetText(text.substr(0, characterIndex));
    characterIndex += base::FirstCharacters(text.substr(characterIndex), 1).size();
}

void TextWriterCustom::TextWriterSingle::SkipTags()
{
    // Jumps over whole tags, even several in a row, so that no half-written tag is shown: a
    // three-character tag at the start takes the index from 0 to 3. One that is never closed is
    // typed like ordinary text.
    while (characterIndex < textToWrite.size() && textToWrite[characterIndex] == '<') {
        const std::size_t end = textToWrite.find('>', characterIndex);
        if (end == std::string::npos) return;
        characterIndex = end + 1;
    }
}

}  // namespace core
