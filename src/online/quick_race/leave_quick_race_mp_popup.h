#pragma once

#include "core/popups/base_brask_popup.h"
#include "core/widgets/timer.h"

namespace online {

/// Asks before the player walks away from a bet, while the turn's time runs on.
class LeaveQuickRaceMpPopup : public core::BaseBraskPopup {
public:
    void SetData(float reamingTimer, float bet, base::Callback<> leave,
                 base::Callback<> finishTimer);
    void Hide() override;

private:
    void OnActionButtonClicked() override;

    ui::Text betText;
    engine::Ref<core::TimerWithImage> timer;
    base::Callback<> onLeave;

    SCENE_FIELDS(betText, timer)
};

}  // namespace online
