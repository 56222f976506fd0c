/*
 * Judges a car record in three stages and returns the first fault found. The opening checks return
 * at once, because what follows looks the model up by name and reads the fitted engine and gear
 * set. A table of rules then tests ownership, ranges and finiteness. Only a car that keeps them
 * all is turned into race settings, which the simulation's own check judges last.
 */
#include "cars/model/owned/car_validation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/values/convert_car_class.h"

namespace cars {
namespace {

/// Far beyond any build, and far below where adding points would overflow.
constexpr int kMostPoints = 100'000;

/// Whether every float in a record, list or map is finite.
template <class T>
bool AllFinite(const T& value)
{
    // The type picks the branch at compile time, and the search descends until it meets floats or
    // something that holds none. A map is a range of pairs, of which only the second half is
    // searched, so its keys are never tested. An empty list passes.
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value);
    } else if constexpr (base::Record<T>) {
        return value.WithOwnFields(
            [](const auto&... fields) { return (AllFinite(fields) && ...); });
    } else if constexpr (requires { value.second; }) {
        return AllFinite(value.second);
    } else if constexpr (std::ranges::range<T>) {
        return std::ranges::all_of(value, [](const auto& element) { return AllFinite(element); });
    } else {
        return true;
    }
}

template <class List>
bool Indexes(int index, const List& list)
{
    // The sign is tested first. With two elements 0 and 1 pass; with none, no index does.
    return index >= 0 && index < std::ssize(list);
}

bool IsPossiblePoints(int points)
{
    // Points may be negative, but only as far as they may be positive.
    return points >= -kMostPoints && points <= kMostPoints;
}

bool IsKnownEngine(const BoughtCarEngines& engine)
{
    using enum CarComponentType;
    return (engine.engineName == StockEngine || IsEngineCode(engine.engineName)) &&
           (engine.engineType == GasolineEngine || engine.engineType == DieselEgnie ||
            engine.engineType == ElectricEngine);
}

bool OwnsEquippedSystems(const BoughtCarEngines& engine)
{
    // Each slot must hold None or a system of its own kind that the engine also owns, so a nitro
    // in the forced induction slot fails even if it is owned.
    const CarComponentType system = engine.equippedEngineSystem;
    const CarComponentType nitro = engine.equippedEngineNitro;
    return (system == CarComponentType::None ||
            (IsForcedInduction(system) && engine.CheckIfEngineSystemIsBought(system))) &&
           (nitro == CarComponentType::None ||
            (IsNitro(nitro) && engine.CheckIfEngineNitroIsBought(nitro)));
}

bool CanDrive(const GearboxSwap& set)
{
    // The count comes first because it guards the iterator: a list of one entry has -1 forward
    // gears, and stepping two places into it would pass its end.
    return set.ForwardGearCount() >= 1 && set.finalDrive > 0 &&
           std::all_of(set.gears.begin() + kFirstGearIndex, set.gears.end(),
                       [](float ratio) { return ratio > 0; });
}

}  // namespace

base::Result<> ValidateCar(const BoughtCar& car)
{
    if (base::EnumName(car.carName).empty()) return base::Failure{"unknown model"};
    if (ConvertCarClass::Rank(car.carClass) < 0) return base::Failure{"unknown class"};
    if (!Indexes(car.equippedEngine, car.engines)) return base::Failure{"no engine is fitted"};
    if (!Indexes(car.gearbox.equippedGearbox, car.gearbox.gearboxSwaps)) {
        return base::Failure{"no gear set is fitted"};
    }

    const BoughtCarEngines& engine = car.GetEngine();
    // Every condition is worked out while the array is built, before the loop reads the first. The
    // order therefore decides only which fault is named, and no rule may count on an earlier one
    // to protect it.
    const std::pair<bool, const char*> rules[] = {
        {IsKnownEngine(engine), "unknown engine"},
        {OwnsEquippedSystems(engine), "an equipped system is not owned"},
        {AllFinite(car), "a value is not finite"},
        {CanDrive(car.GetGearboxSwap()), "the gear set cannot drive the car"},
        {car.GetWeight() > 0 && std::isfinite(car.GetWeight()), "the mass is not positive"},
        {engine.rpm > 0 && engine.power > 0, "the engine's speed or power is not positive"},
        {IsPossiblePoints(car.points) && IsPossiblePoints(engine.enginePoints),
         "the points are out of range"},
    };
    for (const auto& [holds, fault] : rules) {
        if (!holds) return base::Failure{fault};
    }
    if (auto fault = vehicle::FindFault(RaceSettings(LoadCarDefinition(car.carName), car, false))) {
        return base::Failure{*std::move(fault)};
    }
    return {};
}

}  // namespace cars
