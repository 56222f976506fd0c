#pragma once

#include <optional>
#include <set>

#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "core/model/race_options.h"
#include "driving.h"

// What the simulated player spends money on.

namespace bench {

/// A race that the player has lost, and means to win.
struct Goal {
    core::RaceLength length{};
    bool manualLaunch = false;
    float rivalSeconds = 0;
    float reserve = 0;                      ///< Zeda Rezaz to keep for the bet.
    std::optional<cars::CarType> carClass;  ///< Which the car's points must not leave.
};

enum class Shopping { FastEnough, NeedsMoney, AwaitsDelivery, NeedsAnotherCar };

/// Buys stages and orders boost and nitro until the equipped car is comfortably quicker than the
/// rival: what gains most for its price first or, `blindly`, whatever is cheapest.
Shopping UpgradeFor(const Goal& goal, const Racing& racing, bool blindly);

using Models = std::set<cars::CarName>;

/// Equips the quickest owned car, of that class if one is given. False if there is none.
bool EquipQuickestCar(std::optional<cars::CarType> carClass, const Models& givenUp,
                      const Racing& racing);

/// Buys and equips the quickest car of the class that leaves `reserve` Zeda Rezaz, if there is one.
bool BuyCar(cars::CarType carClass, const Models& givenUp, float reserve);

/// All but the equipped one.
void SellCarsBelow(cars::CarType carClass);

/// Builds the best car for which there are blueprints, if it is dearer than all that are owned.
bool BuildBlueprintCar();

/// Makes room for one more car, by buying a larger garage or selling the cheapest car.
void MakeRoom();

}  // namespace bench
