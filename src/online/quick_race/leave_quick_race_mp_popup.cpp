/*
 * Fills and closes the popup that asks whether to leave a bet, with its own countdown beside the
 * amount.
 */
#include "online/quick_race/leave_quick_race_mp_popup.h"

#include "base/number_format.h"

namespace online {

REGISTER_COMPONENT(LeaveQuickRaceMpPopup);

void LeaveQuickRaceMpPopup::SetData(float reamingTimer, float bet, base::Callback<> leave,
                                    base::Callback<> finishTimer)
{
    timer->SetTimer(reamingTimer, std::move(finishTimer));
    betText.SetText(base::FormatGrouped(bet));
    onLeave = std::move(leave);
    Show();
}

void LeaveQuickRaceMpPopup::Hide()
{
    // Done even when the popup is not active, so the finish callback given to SetData does not
    // stay with the timer.
    timer->SetTimer(0, nullptr);
    if (IsActive()) BaseBraskPopup::Hide();
}

void LeaveQuickRaceMpPopup::OnActionButtonClicked()
{
    // The callback may hide the popup itself; the IsActive check in Hide keeps the base from
    // hiding it twice.
    onLeave();
    Hide();
}

}  // namespace online
