/*
 * Gives race tests a ready player and short ways to set up, drive and watch a race. The accessors
 * look the race up again at each call, so they follow a newly loaded map, but they need a race
 * scene to be loaded first; Rival() also needs a race with an opponent.
 */
#pragma once

#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "race/control/race_controller.h"
#include "race/model/race_builder.h"
#include "support/game_test.h"
#include "support/race_driver.h"
#include "support/screen_reader.h"

namespace race {

/// A player past the tutorial, whose car is far quicker than the usual rival's.
class RaceFixture : public support::GameTest {
protected:
    static constexpr cars::CarName kPlayerModel = cars::CarName::A_RS5;

    RaceFixture()
    {
        core::Player().GetProfile().tutorialComplete = true;
        const auto& design = cars::OpponentsDesign::Get().GetDesign(kPlayerModel, true);
        core::Player().AdNewCar(cars::PrepareCar(kPlayerModel, {}, design), "FIRST", true);
    }

    static RaceController& Race() { return RaceController::Required(); }
    static const vehicle::Vehicle& Car() { return Race().player.vehicleController->Simulation(); }
    static const vehicle::Vehicle& Rival()
    {
        return Race().opponent->vehicleController->Simulation();
    }
    static bool IsShown(std::string_view target) { return !support::FindItems(target).empty(); }

    // Separate from Start, so a test can change RaceBuilder between SetUpRace and the load, for
    // instance the rival's reaction time.
    void LoadMap() { LoadScene(core::SceneNames::AIRPORT_SCENE); }

    void Start(const support::RacePlan& plan = {})
    {
        support::SetUpRace(plan);
        LoadMap();
    }

    // Also returns when the race ends first, so a test whose condition may be missed should check
    // it afterwards.
    void DriveUntil(const std::function<bool()>& condition)
    {
        support::DriveRace(*this, 1, condition);
    }
    void DriveToGreen()
    {
        DriveUntil([] { return Race().IsRunning(); });
    }
    void DriveToResult() { support::DriveRace(*this, 1); }

    // Fails after 20 seconds without the target.
    void Await(std::string_view target)
    {
        RunUntil(
            target, [&] { return IsShown(target); }, 20);
    }
};

}  // namespace race
