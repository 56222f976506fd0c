/*
 * Runs the garage scene from opening to leaving. OnStart counts the visit, shows the first view
 * and puts the current car on the stage, handing the model to the tuning and painting operations.
 * A test drive saves the car, fills in RaceBuilder and loads a map, leaving a stored key that
 * TakeFirstView reads on the next visit. Going back may pass through an ad first.
 */
#include "upgrades/customisation/multiple_garage_manager.h"

#include "core/ads/ads_manager.h"
#include "core/model/cars.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "modes/model/race_setup/race_setup.h"
#include "race/model/race_builder.h"
#include "upgrades/model/views.h"

namespace upgrades {
namespace {

using core::ViewNameType;

/// Set by the hub: 0 to tune, anything else to paint.
constexpr std::string_view kOpenPaintKey = "MultipleGarage";
constexpr int kVisitsPerAdBreak = 4;

ViewNameType TakeFirstView()
{
    const bool backFromTestDrive = engine::Prefs().HasKey(core::kGoBackToTuneKey);
    // The key is used up here, so it decides the view for one visit only. It outranks the hub's
    // choice: after a test drive the tuning view opens even if the hub last asked for paint.
    if (backFromTestDrive) engine::Prefs().DeleteKey(core::kGoBackToTuneKey);
    const bool paint = !backFromTestDrive && engine::Prefs().GetInt(kOpenPaintKey) != 0;
    return paint ? upgrades::views::Select_Paint_Category : upgrades::views::Select_Tune_Category;
}

}  // namespace

REGISTER_COMPONENT(MultipleGarageManager);

void MultipleGarageManager::ShowHideTestDriveButton(bool show)
{
    testDriveButton->Self().SetActive(show);
}

void MultipleGarageManager::OnStart()
{
    ++core::Ads().counterMultipleGarage;
    testDriveButton->Listen(this, &MultipleGarageManager::OnTestDriveButtonClicked);
    ShowTopBar();
    core::Views().Show(TakeFirstView());
    GetPlayerCar();
}

void MultipleGarageManager::GetPlayerCar()
{
    const cars::BoughtCar& car = core::Player().GetCars().GetCurrentCar();
    const engine::Object model = SpawnCar(
        fmt::format("Cars/Model/{}/{}", base::EnumName(car.carClass), base::EnumName(car.carName)));
    // Both operations work on the spawned model, so SpawnCar has to come first.
    StartTuning(model, car.IsSuspnesionMaxUpgrade());
    StartPainting(model);
}

void MultipleGarageManager::OnTestDriveButtonClicked()
{
    if (core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Tune,
                                          upgrades::views::Tune_Gearbox)) {
        // While the gearbox view is open its values may not be in the owned car yet. They are
        // copied before the save below, which writes "Cars".
        core::Player().GetCars().UpdateGearboxSwapValues(CurrentGearboxSwap());
    }
    core::Player().UpdateJobs(menu::JobsType::TestDriveCars);
    core::Player().Save({"Cars", "Jobs"});

    using race::RaceBuilder;
    // Reset comes before the assignments, so that nothing from an earlier race carries over and
    // the new values stay.
    RaceBuilder::Reset();
    RaceBuilder::player = race::Racer::ForPlayer();
    RaceBuilder::gameType = core::GameType::TestDrive;
    RaceBuilder::raceLength = modes::RandomRaceLength();
    engine::Prefs().SetInt(core::kGoBackToTuneKey, 1);
    engine::scenes::Load(core::SceneNames::GetRandomMap());
}

void MultipleGarageManager::LoadBack()
{
    // With the counter at 3 the scene is left at once; at 4 the ad call comes first and leaving is
    // handed to it as a callback.
    if (core::Ads().counterMultipleGarage < kVisitsPerAdBreak)
        return CustomisationScene::LoadBack();
    // The qualified call reaches the base version directly. A plain LoadBack would come back into
    // this override.
    core::Ads().ShowInterstitialFor(&core::AdsManager::counterMultipleGarage,
                                    {this, [this] { CustomisationScene::LoadBack(); }});
}

}  // namespace upgrades
