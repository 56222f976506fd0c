/*
 * Builds a fresh car from the choices in a record instead of copying its figures. The model's
 * definition delivers a stock car, a swap engine is added if the record names one, and a list of
 * steps then fits systems and stages, applies the tunes and validates the result. All steps work
 * on the same car and Workshop, each on what the step before it left, and the first failure ends
 * the rebuild.
 */
#include "cars/model/owned/rebuilt_car.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/characters.h"
#include "base/enum_names.h"
#include "base/text.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/owned/car_validation.h"
#include "cars/model/owned/workshop.h"
#include "core/model/fuel_type.h"

namespace cars {
namespace {

constexpr std::array kWearingComponents{CarComponentType::Engine, CarComponentType::Gearbox,
                                        CarComponentType::Tires};
constexpr TuneRange kGearRatioRange{kLeastGearRatio, kMostGearRatio};

// Each type here and in kWheelSettings needs an entry in the table behind TuneRangeOf, since the
// loops over them dereference its result without a test.
constexpr std::array kDifferentialSettings{ValueType::Stifness, ValueType::Slip_Torque,
                                           ValueType::PowerRamp, ValueType::CostRamp};
constexpr std::array kWheelSettings{ValueType::Camber,     ValueType::Toe_Angle, ValueType::Caster,
                                    ValueType::Rim_Offset, ValueType::AntiSquat, ValueType::Length};
// In the same order as the stock forces in TuneSuspension, which are paired with these by index.
constexpr std::array kSpringForces{ValueType::Spring_Force, ValueType::Bump_Force,
                                   ValueType::Rebound_Force};

template <class List>
bool Indexes(int index, const List& list)
{
    return index >= 0 && index < std::ssize(list);
}

/// A setting that the player left alone, or moved within what the slider offers.
bool CanBeTuned(float value, float untouched, TuneRange range)
{
    // The exact comparison admits a delivered value that lies outside the slider. If a gear set
    // comes with a final drive of 6.5 and the range is 2 to 6, a record of 6.5 passes while 6.4
    // fails. A value that is not a number fails both tests.
    return value == untouched || range.Holds(value);
}

base::Result<> FitEngine(BoughtCar& car, CarComponentType engineName)
{
    // The stock engine is already in the car that the definition built, so there is nothing to
    // add.
    if (engineName == CarComponentType::StockEngine) return {};
    if (!IsEngineCode(engineName)) return base::Failure{"unknown engine"};
    car.AdNewEngine(LoadEngineSwap(engineName).CreateEngine());
    return {};
}

/// A model's engine may come with forced induction that its owner has taken off.
base::Result<> FitSystems(BoughtCar& car, Workshop& workshop, const BoughtCarEngines& record)
{
    const CarComponentType system = record.equippedEngineSystem;
    if (system == CarComponentType::None) {
        car.EquipEngineSystem(CarComponentType::None);
    } else if (!IsForcedInduction(system) || !workshop.InstallSystem(system)) {
        return base::Failure{"the engine cannot take that forced induction"};
    }
    // InstallSystem accepts either kind of system, so the kind is tested before the call, here as
    // for the forced induction above. Otherwise a turbo recorded as nitro would be fitted in the
    // wrong slot and reported as a success.
    const CarComponentType nitro = record.equippedEngineNitro;
    if (nitro != CarComponentType::None && (!IsNitro(nitro) || !workshop.InstallSystem(nitro))) {
        return base::Failure{"the engine cannot take that nitro"};
    }
    return {};
}

/// Buys each part up to its bought stage and equips its equipped one, as the shop would.
base::Result<> FitParts(BoughtCar& car, Workshop& workshop, CarComponentType component,
                        const BoughtPartMap& record)
{
    for (const auto& [part, owned] : record) {
        // The part must be both on sale for this component and present on the car; the stage count
        // checked below comes from the sale table.
        const auto* stages = base::Find(workshop.GetParts(component), part);
        const BoughtPartMap* fitted = car.FindParts(component);
        if (!stages || !fitted || !fitted->contains(part)) {
            return base::Failure{"the model has no such part"};
        }
        // Stages are indexes. With three on sale, a part bought to 2 and equipped at 0 passes,
        // while one bought to 3 fails.
        if (owned.equippedStage < kNoStage || owned.equippedStage > owned.stageBought ||
            owned.stageBought >= std::ssize(*stages)) {
            return base::Failure{"the part has no such stage"};
        }
        // With no stage equipped, the part stays as the model delivers it.
        if (owned.equippedStage == kNoStage) continue;
        // Buying comes first because EquipStage refuses a stage beyond the bought one. A part
        // bought to 2 and equipped at 1 is raised to 2, then set back to 1.
        workshop.BuyStage(component, part, owned.stageBought);
        workshop.EquipStage(component, part, owned.equippedStage);
    }
    return {};
}

base::Result<> FitStages(BoughtCar& car, Workshop& workshop, const BoughtCar& record)
{
    for (const CarComponentType component : kCarComponents) {
        if (auto fitted = FitParts(car, workshop, component, *record.FindParts(component));
            !fitted) {
            return fitted;
        }
    }
    for (const auto& [section, parts] : record.GetEngine().engineParts) {
        // The stages of a system that is not fitted do nothing.
        const bool isSystem = IsForcedInduction(section) || IsNitro(section);
        // Compares with the systems on the car, not those in the record, so FitSystems must have
        // run.
        if (isSystem && section != car.GetEquipedEngineSystem() &&
            section != car.GetEquipedEngineNitro()) {
            continue;
        }
        if (auto fitted = FitParts(car, workshop, section, parts); !fitted) return fitted;
    }
    return {};
}

/// Takes the record's forward gears and final drive for the gear set that its stages fit.
base::Result<> TuneGears(GearboxSwap& set, const BoughtGearbox& record)
{
    if (!Indexes(record.equippedGearbox, record.gearboxSwaps)) {
        return base::Failure{"no gear set is fitted"};
    }
    const GearboxSwap& tuned = record.gearboxSwaps[record.equippedGearbox];
    // Equal lengths keep the loop below inside both lists and let the copy overwrite the forward
    // gears one for one.
    if (tuned.gears.size() != set.gears.size()) {
        return base::Failure{"the gear set has another number of gears"};
    }
    if (!CanBeTuned(tuned.finalDrive, set.finalDrive, kFinalDriveRange)) {
        return base::Failure{"the final drive is out of range"};
    }
    // Reverse and neutral are neither compared nor copied; the set keeps its own.
    for (std::size_t gear = kFirstGearIndex; gear < set.gears.size(); ++gear) {
        if (!CanBeTuned(tuned.gears[gear], set.gears[gear], kGearRatioRange)) {
            return base::Failure{"a gear ratio is out of range"};
        }
    }
    // Written only once every ratio has passed, so a refused tune leaves the gear set as it was.
    set.finalDrive = tuned.finalDrive;
    std::copy(tuned.gears.begin() + kFirstGearIndex, tuned.gears.end(),
              set.gears.begin() + kFirstGearIndex);
    return {};
}

base::Result<> TuneDifferential(DifferentialTune& tune, const DifferentialTune& record)
{
    for (const ValueType type : kDifferentialSettings) {
        if (!CanBeTuned(record.GetValue(type), tune.GetValue(type), *TuneRangeOf(type))) {
            return base::Failure{"a setting of the differential is out of range"};
        }
    }
    // The four settings just checked are all the fields of the tune, so the copy brings in nothing
    // untested.
    tune = record;
    return {};
}

/// The forces can be softened down to the model's stock ones and raised back to those of the tune
/// that the car came with.
base::Result<> TuneSuspension(BoughtSuspension& suspension, const CarDefinition& model,
                              const SuspensionTune& record)
{
    const SuspensionTune& untouched = suspension.suspensionTune;
    for (const ValueType type : kWheelSettings) {
        if (!CanBeTuned(record.GetValue(type), untouched.GetValue(type), *TuneRangeOf(type))) {
            return base::Failure{"a setting of the suspension is out of range"};
        }
    }
    const float stock[] = {model.springForce, model.bumpForce, model.reboundForce};
    for (std::size_t i = 0; i < kSpringForces.size(); ++i) {
        const float delivered = suspension.suspensionTuneDefault.GetValue(kSpringForces[i]);
        // Either end may be the greater, hence the sorting. With a stock force of 3000 and a
        // delivered one of 4000, 3500 passes and 2500 fails, unless the car's present tune already
        // holds 2500.
        const TuneRange range{std::min(stock[i], delivered), std::max(stock[i], delivered)};
        if (!CanBeTuned(record.GetValue(kSpringForces[i]), untouched.GetValue(kSpringForces[i]),
                        range)) {
            return base::Failure{"a force of the suspension is out of range"};
        }
    }
    // Six wheel settings and three forces make up all nine fields. This also overwrites what
    // `untouched` refers to, so it has to follow the last comparison.
    suspension.suspensionTune = record;
    return {};
}

/// The record's plate, unless it could pass for another text or no plate holds it: then the plate
/// of a new car.
std::string PlateOf(const CarDesign& record)
{
    const std::string& plate = record.plateNumber;
    if (base::CharacterCount(plate) > CarDesign::kMostPlateCharacters ||
        base::HasControlCharacter(plate) || base::HasHiddenCharacter(plate)) {
        return CarDesign{}.plateNumber;
    }
    return plate;
}

}  // namespace

base::Result<BoughtCar> RebuildCar(const BoughtCar& record)
{
    // The enum values come from the record and may match no enumerator; those have no name. The
    // model must be known before its definition is loaded.
    if (base::EnumName(record.carName).empty()) return base::Failure{"unknown model"};
    if (base::EnumName(record.fuellType).empty()) return base::Failure{"unknown fuel"};
    // Tested before the record's engine is read for its name, systems and stages.
    if (!Indexes(record.equippedEngine, record.engines)) {
        return base::Failure{"no engine is fitted"};
    }

    const CarDefinition& model = LoadCarDefinition(record.carName);
    BoughtCar car = model.BuildCar(record.carDesign);
    // The design was taken over whole, so its plate has to be replaced afterwards.
    car.carDesign.plateNumber = PlateOf(record.carDesign);
    car.fuellType = record.fuellType;
    // The swap goes in before the Workshop is made, because its constructor chooses the part
    // tables and the stock figures by the engine fitted at that moment.
    if (auto fitted = FitEngine(car, record.GetEngineName()); !fitted) {
        return base::Failure{fitted.Error()};
    }

    Workshop workshop(car);
    // The order matters. Stages of a system can be bought only once the system is owned. Buying
    // stages can add gear sets and reset the suspension, so tunes applied earlier could be lost or
    // land on another set. Validation comes last to see the finished car. Each lambda reads the
    // car when it is called, not when the list is made.
    const std::function<base::Result<>()> steps[] = {
        [&] { return FitSystems(car, workshop, record.GetEngine()); },
        [&] { return FitStages(car, workshop, record); },
        [&] { return TuneGears(car.GetGearboxSwap(), record.gearbox); },
        [&] { return TuneDifferential(car.GetDifferentialTune(), record.GetDifferentialTune()); },
        [&] { return TuneSuspension(car.suspension, model, record.suspension.suspensionTune); },
        [&] { return ValidateCar(car); },
    };
    for (const auto& step : steps) {
        if (auto done = step(); !done) return base::Failure{done.Error()};
    }
    for (const auto wearing : kWearingComponents) {
        car.ModifyCarDamage(0, wearing, true);
    }
    return car;
}

}  // namespace cars
