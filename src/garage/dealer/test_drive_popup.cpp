/*
 * Trades a watched ad for a run in the dealer's car. The chosen length waits in selectedLength
 * until the ad's callback, which fills the shared RaceBuilder, stores a record for the way back
 * and loads a random map. ShowroomManager reads that record when the dealer's scene opens again.
 */
#include "garage/dealer/test_drive_popup.h"

#include "core/ads/ads_manager.h"
#include "core/analytics/services_manager.h"
#include "core/buttons/group_buttons_selector.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/player_prefs_utils.h"
#include "garage/dealer/showroom_manager.h"
#include "modes/model/race_setup/race_setup.h"
#include "race/model/race_builder.h"

namespace garage {

REGISTER_COMPONENT(TestDrivePopup);

using core::Player;
using race::RaceBuilder;

void TestDrivePopup::Init()
{
    groupButtonsSelector->SetData({this, &TestDrivePopup::OnSelectDistanceButtonClicked},
                                  base::Index(modes::RandomRaceLength()));
}

void TestDrivePopup::Hide()
{
    BaseBraskPopup::Hide();
    groupButtonsSelector->ResetSelectedButton();
}

void TestDrivePopup::OnSelectDistanceButtonClicked(int index)
{
    // The button's position is cast straight to the length, so the buttons must stand in the order
    // of the enum.
    selectedLength = static_cast<core::RaceLength>(index);
}

void TestDrivePopup::OnActionButtonClicked()
{
    core::Ads().ShowRewardedAds({this, &TestDrivePopup::CompleteWatchAd});
}

void TestDrivePopup::CompleteWatchAd()
{
    const ShowroomManager& showroom = ShowroomManager::Required();
    // Clears what an earlier race left, so it has to come before the assignments below.
    RaceBuilder::Reset();
    RaceBuilder::player = {.racerName = Player().GetProfile().playerName,
                           .racerCar = showroom.GetCarForTestDrive()};
    RaceBuilder::gameType = core::GameType::TestDrive;
    RaceBuilder::raceLength = selectedLength;

    // A drive from the customisation garage would otherwise lead back there.
    engine::Prefs().DeleteKey(core::kGoBackToTuneKey);
    const cars::BoughtCar& car = RaceBuilder::player.racerCar;
    // ReturnFromTestDrive accepts the record only with the TestDrive type and an index inside the
    // list of carClass.
    core::PlayerPrefsUtils::Write(core::GoBackToShoroom::kPreferenceKey,
                                  core::GoBackToShoroom{showroom.GetIndexCar(), car.carName,
                                                        car.carClass, core::GameType::TestDrive});

    Player().UpdateJobs(menu::JobsType::TestDriveCars);
    Player().UpdateJobs(menu::JobsType::WatchAd);
    // Both job updates come first, so one save covers them before the scene changes.
    Player().Save({"Jobs"});
    core::ServicesManager::SendAnalytics(core::AnalyticsName::TestDrive);
    showroom.LoadScene(core::SceneNames::GetRandomMap());
}

}  // namespace garage
