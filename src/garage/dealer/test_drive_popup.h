#pragma once

#include "core/model/race_options.h"
#include "core/popups/base_brask_popup.h"

namespace core {
class GroupButtonsSelector;
}

namespace garage {

/// Sends the dealer's car on a run of a chosen length, in return for watching an ad.
class TestDrivePopup : public core::BaseBraskPopup {
public:
    using BaseBraskPopup::Hide;

    void Init() override;
    void Hide() override;

private:
    void OnSelectDistanceButtonClicked(int index);
    void OnActionButtonClicked() override;
    void CompleteWatchAd();

    engine::Ref<core::GroupButtonsSelector> groupButtonsSelector;
    core::RaceLength selectedLength{};

    SCENE_FIELDS(groupButtonsSelector)
};

}  // namespace garage
