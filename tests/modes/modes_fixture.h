#pragma once

#include "cars/model/owned/prepared_car.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "support/game_test.h"

namespace modes {

/// A player with one stock starter car.
class ModesTest : public support::GameTest {
protected:
    ModesTest() { Equip(cars::CarName::M_MX5o); }

    /// In place of the player's car.
    static cars::BoughtCar& Equip(cars::CarName model, const cars::UpgradeLevel& level = {})
    {
        core::Player().GetCars() = {};
        core::Player().AdNewCar(cars::PrepareCar(model, level), "OWNED", true);
        return Car();
    }

    static cars::BoughtCar& Car() { return core::Player().GetCars().GetCurrentCar(); }

    static void SetPoints(int points) { Car().points = points - Car().GetEngine().enginePoints; }
};

}  // namespace modes
