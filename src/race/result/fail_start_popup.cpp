/*
 * Gives two ways on after a false start. A completed rewarded ad reloads the current scene, which
 * sets up the race again, while closing leaves the race as not won and hides the popup. OnEnable
 * connects the buttons to these two paths.
 */
#include "race/result/fail_start_popup.h"

#include "core/ads/ads_manager.h"
#include "core/buttons/brask_button.h"
#include "engine/scene/scenes.h"
#include "race/hud/race_views.h"
#include "race/model/views.h"
#include "race/result/leave_race.h"

namespace race {

REGISTER_COMPONENT(FailStartPopup);

void FailStartPopup::Init()
{
    ShowRaceView(race::views::FailStartWatchAd);
}

void FailStartPopup::OnEnable()
{
    watchAdButton->Listen(this, &FailStartPopup::OnWatchAdButtonClicked);
    closeButton->Listen(this, &FailStartPopup::OnContinueButtonClicked);
}

void FailStartPopup::OnWatchAdButtonClicked()
{
    core::Ads().ShowRewardedAds({this, &FailStartPopup::CompleteWatchAd});
}

void FailStartPopup::CompleteWatchAd()
{
    engine::scenes::Load(engine::scenes::CurrentName());
}

void FailStartPopup::OnContinueButtonClicked()
{
    LeaveRace(false);
    Hide();
}

}  // namespace race
