#pragma once

#include <string_view>

namespace cars {
struct BoughtCar;
}

namespace upgrades {

/// Tom does tires and chassis, Nick the gearbox, and Pete the engine and its forced induction.
enum class Mechanic { TurboTom, NitroNick, PistonPete };

std::string_view NameOf(Mechanic mechanic);

/// The least budget, in Zeda Rezaz, for which a mechanic looks at the car.
float MinimumBudget(const cars::BoughtCar& car);

struct MechanicBill {
    int stagesBought = 0;
    float spent = 0;  ///< With the fee; 0 when nothing was bought.
};

/// Takes the fee from the budget and spends the rest on the mechanic's parts, a level at a time and
/// short of the last. He pays every stage in Zeda Rezaz. The caller charges the bill.
MechanicBill HireMechanic(Mechanic mechanic, cars::BoughtCar& car, float playerBudget);

}  // namespace upgrades
