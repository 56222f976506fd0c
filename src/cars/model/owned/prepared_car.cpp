#include "cars/model/owned/prepared_car.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/owned/workshop.h"

namespace cars {
namespace {

/// The car's own components, then the engine's sections without the systems that are not fitted.
std::vector<CarComponentType> FittedComponents(const BoughtCar& car)
{
    std::vector<CarComponentType> components(kCarComponents.begin(), kCarComponents.end());
    for (const auto& [section, parts] : car.GetEngine().engineParts) {
        const bool isSystem = IsForcedInduction(section) || IsNitro(section);
        if (!isSystem || section == car.GetEquipedEngineSystem() ||
            section == car.GetEquipedEngineNitro()) {
            components.push_back(section);
        }
    }
    return components;
}

/// How far ahead of the level a part runs, 0 to 1. Steps of the golden ratio spread the parts
/// evenly, so that pace rises smoothly between two whole levels.
double HeadStart(PartType part)
{
    return std::fmod(base::Index(part) * std::numbers::phi, 1.0);
}

}  // namespace

BoughtCar PrepareCar(CarName carName, const UpgradeLevel& level, CarDesign design)
{
    BoughtCar car = LoadCarDefinition(carName).BuildCar(std::move(design));
    if (IsEngineCode(level.engine)) car.AdNewEngine(LoadEngineSwap(level.engine).CreateEngine());

    Workshop workshop(car);
    workshop.InstallSystem(level.system);
    if (level.nitro) workshop.InstallSystem(UsualNitro(car.GetEngineType()));

    for (const CarComponentType component : FittedComponents(car)) {
        for (const auto& [part, stages] : workshop.GetParts(component)) {
            if (part == PartType::Gearbox_Swap || part == PartType::Layout) continue;
            const int fitted = std::min(static_cast<int>(level.stages + HeadStart(part)),
                                        static_cast<int>(stages.size()));
            if (fitted > 0) workshop.BuyStage(component, part, fitted - 1);
        }
    }
    for (const auto wearing :
         {CarComponentType::Engine, CarComponentType::Gearbox, CarComponentType::Tires}) {
        car.ModifyCarDamage(0, wearing, true);
    }
    return car;
}

}  // namespace cars
