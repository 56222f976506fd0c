#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace core {

/// A typewriter for story texts. It keeps the speed and the completion action of its first text.
class TextWriterCustom : public engine::Component {
public:
    /// The writer that was created or switched on last.
    static inline engine::Ref<TextWriterCustom> instance;
    static inline bool canWriter = true;
    static inline bool isWriting = false;

    static void AddWriter_Static(ui::Text displayText, std::string textToWrite,
                                 float timePerCharacter, base::Callback<> onCompleteSentence = {});
    void AddWriter(ui::Text displayText, std::string textToWrite, float timePerCharacter,
                   base::Callback<> onCompleteSentence = {});
    /// Completes the running text with its next character.
    void StopWriter() { canWriter = false; }

private:
    struct TextWriterSingle {
        void SetText(ui::Text target, std::string text);
        void Advance(float seconds);
        void WriteCharacter();
        void SkipTags();

        float timePerCharacter = 0;
        base::Callback<> OnCompleteSentence;
        ui::Text displayText;  ///< Empty while the writer is idle.
        std::string textToWrite;
        std::size_t characterIndex = 0;  ///< In bytes, always at the start of a character.
        float timer = 0;
    };

    void OnBound() override { instance = this; }
    void OnEnable() override { instance = this; }
    void OnUpdate() override;

    std::optional<TextWriterSingle> textWriterSingle;

    SCENE_OPERATIONS(StopWriter)
};

}  // namespace core
