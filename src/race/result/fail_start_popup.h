#pragma once

#include "core/popups/brask_popup.h"

namespace race {

/// Follows a false start: an ad buys the same race again, or the player leaves with nothing.
class FailStartPopup : public core::BraskPopup {
public:
    void Init() override;

private:
    void OnEnable() override;
    void OnWatchAdButtonClicked();
    void CompleteWatchAd();
    void OnContinueButtonClicked();

    engine::Ref<core::BraskButton> watchAdButton;

    SCENE_FIELDS(watchAdButton)
};

}  // namespace race
