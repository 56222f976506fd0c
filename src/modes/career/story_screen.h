#pragma once

#include "core/screens/view_componenet.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
class BraskButton;
}

namespace modes {

/// Tells a chapter of the career's story, text by text.
class StoryScreen : public core::ViewComponenet {
public:
    /// Shows a chapter from its start.
    void SetData(int newChapter);

    /// Records the chapter that was last told to its end, without saving. Until then it is told
    /// again at every entry to the career.
    void MarkDialogComplete();

private:
    void OnEnable() override;
    void AsignDialog();
    void ChangePicture(const ui::Sprite& sprite);
    void OnNextButtonClicked();
    void OnSkipDialogButtonClicked();

    ui::Text titleText;
    ui::Text speakerText;
    ui::Text storyText;
    ui::Image backdropImage;
    ui::Image image;
    float timePerCharacter = 0;  ///< Seconds.
    engine::Ref<core::BraskButton> nextButton;
    engine::Ref<core::BraskButton> skipButton;

    int chapter = 0;
    int currentText = 0;
    bool needToMark = false;
    engine::Tween fade;

    SCENE_FIELDS(titleText, speakerText, storyText, backdropImage, image, timePerCharacter,
                 nextButton, skipButton)
};

}  // namespace modes
