/*
 * Plays a chapter of the story as a series of texts, each with a speaker and, where one is given,
 * a new picture. SetData resets the state and shows the first text, and the next button advances
 * until the texts run out. Ending and skipping take the same path, which opens the chapter's team
 * and leaves the chapter waiting to be marked. CareerScreen marks it when the player enters a
 * race.
 */
#include "modes/career/story_screen.h"

#include "core/buttons/brask_button.h"
#include "core/player/player_manager.h"
#include "core/widgets/text_writer_custom.h"
#include "menu/hub/main_manager.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_story.h"

namespace modes {

REGISTER_COMPONENT(StoryScreen);

namespace {

/// No race follows it, so it is recorded as soon as it ends.
constexpr int kEpilogue = 11;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void StoryScreen::SetData(int newChapter)
{
    chapter = newChapter;
    currentText = 0;
    needToMark = false;
    const CareerStory& story = CareerStory::Get();
    titleText.SetText(story.GetTitleToDisplay(chapter));
    backdropImage.SetSprite(story.chapters.at(chapter).backdrop);
    Self().Set("chapter", chapter);
    Self().Set("textCount", story.GetNumberOfTexts(chapter));

    // A fade left from the previous chapter would go on changing the opacity set below.
    fade.Kill();
    image.SetSprite(story.GetTextToDisplay(chapter, 0).sprite);
    image.Set("opacity", 1.f);
    Show();
    AsignDialog();
}

void StoryScreen::MarkDialogComplete()
{
    // The exchange clears the flag, so further races do not mark the same chapter again.
    if (std::exchange(needToMark, false)) core::Player().GetCareerData().MarkDialog(chapter);
}

void StoryScreen::OnEnable()
{
    nextButton->Listen(this, &StoryScreen::OnNextButtonClicked);
    skipButton->Listen(this, &StoryScreen::OnSkipDialogButtonClicked);
}

void StoryScreen::AsignDialog()
{
    const auto& line = CareerStory::Get().GetTextToDisplay(chapter, currentText);
    Self().Set("currentText", currentText);
    speakerText.SetText(line.speaker);
    storyText.SetText("");
    // The first picture is set directly by SetData, without a fade. A text without a sprite keeps
    // the current picture.
    if (currentText > 0 && !line.sprite.empty()) ChangePicture(line.sprite);
    core::TextWriterCustom::AddWriter_Static(storyText, line.text, timePerCharacter);
}

// Fades out for 0.2 s, swaps the sprite while it is invisible, then fades in for 0.2 s. The lambda
// holds its own copy of the sprite because it runs after this method has returned.
void StoryScreen::ChangePicture(const ui::Sprite& sprite)
{
    const auto fadeIn = [this, sprite] {
        image.SetSprite(sprite);
        fade = engine::Tween::To(image, "opacity", 1.f, kFadeSeconds);
    };
    fade.Kill();
    fade = engine::Tween::To(image, "opacity", 0.f, kFadeSeconds).OnComplete({this, fadeIn});
}

void StoryScreen::OnNextButtonClicked()
{
    // With three texts, the first two clicks show texts 1 and 2, and the third raises currentText
    // to 3 and ends the chapter.
    if (++currentText < CareerStory::Get().GetNumberOfTexts(chapter)) return AsignDialog();
    OnSkipDialogButtonClicked();
}

void StoryScreen::OnSkipDialogButtonClicked()
{
    if (chapter == kEpilogue) {
        core::Player().GetCareerData().MarkDialog(chapter);
        core::Player().Save({"Career"});
    }
    needToMark = true;
    menu::Hub().OnMapTeamClick(CareerStory::Get().GetTeamToDisplay(chapter));
    Hide();
}

}  // namespace modes
