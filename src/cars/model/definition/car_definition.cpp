/*
 * Turns the fixed description of a model into an owned car, and answers questions about the
 * model's parts, engine systems, results and gearbox limits. Building a car copies the stock
 * figures into its components, with the engine made by a helper that also takes its share of the
 * points. Stage lookups pass through one another: the component gives a part table, the table
 * gives the stages of a part, and a single stage is then completed from the lower ones. The
 * methods are const, so one description can serve many cars.
 */
#include "cars/model/definition/car_definition.h"

#include <stdexcept>
#include <utility>

#include "cars/model/definition/stock_parts.h"
#include "core/model/fuel_type.h"

namespace cars {
namespace {

/// The part of a model's points that its engine takes along when it is swapped out.
int StockEnginePoints(int modelPoints)
{
    // A model of 250 points gives its engine 100 and keeps 150 for the rest of the car; one of 80
    // points gives 50 and keeps 30. BuildEngine and BuildCar must both use this split, or the two
    // shares no longer add up to the model's points.
    return modelPoints >= 100 ? 100 : 50;
}

BoughtCarEngines BuildEngine(const CarDefinition& model)
{
    // Damage starts at the durability figure, which is how a component in full condition is
    // stored; the gearbox and tires in BuildCar follow the same rule.
    BoughtCarEngines engine{.damage = model.engineDurability,
                            .enginePoints = StockEnginePoints(model.points),
                            .power = model.power,
                            .rpm = model.RPM,
                            .durability = model.engineDurability,
                            .inertia = model.inertia,
                            .size = model.engineSize,
                            .cylindres = model.engineCylindres,
                            .engineType = model.engineType,
                            .engineName = model.engineName};
    FitStockEquipment(engine, model.engineParts, model.engineSystems, model.systemInstall);
    return engine;
}

}  // namespace

BoughtCar CarDefinition::BuildCar(CarDesign design) const
{
    // The class is the first of carTypes and the fitted gear set is the first of gearboxSwaps, so
    // both lists need an entry: at(0) throws on an empty vector. Resale value is half the price in
    // whole coins, so a price of 4001 gives 2000. The suspension tune is stored twice, which makes
    // the car's default equal to its current tune at the start.
    return {.carName = carName,
            .country = country,
            .carClass = carTypes.at(0),
            .fuellType = core::FuellType::Normal,
            .VINGenerator = VINGenerator,
            .fuellAmount = kFullTank,
            .points = points - StockEnginePoints(points),
            .year = year,
            .currentValue = coinsPrice / 2,
            .boughtValue = coinsPrice,
            .engines = {BuildEngine(*this)},
            .gearbox = {.damage = gearboxDurability,
                        .slipTorque = slipTorque,
                        .durability = gearboxDurability,
                        .shiftDuration = shiftDuration,
                        .swap = gearboxSwap,
                        .gearboxSwaps = {gearboxSwaps.at(0)},
                        .gearboxParts = StockParts(gearboxParts)},
            .brakes = {.brakeTorque = brakeTorque, .brakeParts = StockParts(brakeParts)},
            .suspension = {.bumpForce = bumpForce,
                           .reboundForce = reboundForce,
                           .springForce = springForce,
                           .antiRollBarForce = antiRollBarForce,
                           .length = length,
                           .mass = suspensionMass,
                           .suspensionTune = suspensionTune,
                           .suspensionTuneDefault = suspensionTune,
                           .suspensionParts = StockParts(suspensionParts)},
            .differential = {.mass = differentialMass,
                             .differential = differential,
                             .drivetrain = drivetrainSwap,
                             .differentialTune = differentialTune,
                             .differentialParts = StockParts(differentialParts)},
            .tires = {.damage = tireDurability,
                      .slipLong = slipLong,
                      .forceLong = forceLong,
                      .slipLat = slipLat,
                      .forceLat = forceLat,
                      .width = tireWidth,
                      .durability = tireDurability,
                      .tireParts = StockParts(tireParts)},
            .chassis = {.mass = mass,
                        .aeroDragSide = aeroDragSideCd,
                        .aeroDragFront = aeroDragFrontCd,
                        .tireMass = tireMass,
                        .downforce = downforce,
                        .chassisParts = StockParts(chassisParts)},
            .carDesign = std::move(design),
            .performance = {carPerofrmance}};
}

BoughtCar CarDefinition::BuildCar(std::string bodyColor, std::string brakeColor,
                                  std::string wheelsColor, std::string colorTrimOne,
                                  std::string colorTrimTwo, float windScreen) const
{
    // The strings were taken by value, so they can be moved into the design; the other overload
    // then builds the car.
    return BuildCar(CarDesign::Painted(std::move(bodyColor), std::move(brakeColor),
                                       std::move(wheelsColor), std::move(colorTrimOne),
                                       std::move(colorTrimTwo), windScreen));
}

const PartTable* CarDefinition::FindParts(CarComponentType component) const
{
    // The pointers lead into this definition's own tables, so they are valid only as long as it
    // is.
    switch (component) {
        case CarComponentType::Gearbox:
            return &gearboxParts;
        case CarComponentType::Brakes:
            return &brakeParts;
        case CarComponentType::Suspension:
            return &suspensionParts;
        case CarComponentType::Drivetrain:
            return &differentialParts;
        case CarComponentType::Tires:
            return &tireParts;
        case CarComponentType::Chassis:
            return &chassisParts;
        default:
            // Any component without a case of its own is looked up as a section of the engine. The
            // contains test lets an unknown section end in null.
            return engineParts.contains(component) ? &engineParts.at(component) : nullptr;
    }
}

const std::vector<PartStageData>& CarDefinition::GetAllPartStageData(CarComponentType component,
                                                                     PartType part) const
{
    const PartTable* parts = FindParts(component);
    // FindParts reports a missing component with null, but this method returns a reference and has
    // nothing to refer to, so it throws instead.
    if (!parts) throw std::out_of_range("The model has no such component");
    return parts->at(part);
}

PartStageData CarDefinition::GetPartStageData(CarComponentType component, PartType part,
                                              int stage) const
{
    // The stage counts from 0, and CompleteStage throws when it is outside the part's list.
    return CompleteStage(GetAllPartStageData(component, part), stage);
}

std::optional<EngineSystem> CarDefinition::GetEngineSystem(CarComponentType type) const
{
    return FindSystem(engineSystems, type);
}

std::optional<EngineNitro> CarDefinition::GetEngineNitro(CarComponentType type) const
{
    return FindSystem(engineNitros, type);
}

float CarDefinition::GetPowerWithMultiplayer() const
{
    // The gain is a factor: a power of 200 with a powerGain of 1.5 gives 300. When the list has no
    // system of the installed type, the plain power is returned.
    const auto system = GetEngineSystem(systemInstall);
    return system ? power * system->powerGain : power;
}

PerformanceResult CarDefinition::GetCarPerformance(CarPerformanceType type) const
{
    const auto found = carPerofrmance.find(type);
    // The empty result carries -1 for both time and speed, which tells a missing record from a
    // real one.
    if (found == carPerofrmance.end()) return {};
    // PerformanceResult takes the time first, whereas CarPerformanceData stores the speed first,
    // so the order here matters.
    return {found->second.bestTime, found->second.maxSpeed};
}

GearboxMaxValues CarDefinition::GetGearboxMaxValues() const
{
    float torqueGained = 0;
    // Stage amounts are steps from the stage below, so the figure with every stage fitted is the
    // sum over all of them. A stock slip torque of 400 with clutch steps of 50 and 70 ends at 520.
    for (const PartStageData& stage : gearboxParts.at(PartType::Clutch)) {
        for (const StageData& change : stage.stageDatas) {
            if (change.valueType == ValueType::Slip_Torque) torqueGained += change.valueFloat;
        }
    }
    float timeSaved = 0;
    for (const PartStageData& stage : gearboxParts.at(PartType::Shifter)) {
        // Each shifter stage must list its time saving as its first change, because only that one
        // is read and at(0) throws on a stage with none. A shift duration of 0.5 with savings of
        // 0.05 and 0.1 ends at 0.35.
        timeSaved += stage.stageDatas.at(0).valueFloat;
    }
    return {slipTorque + torqueGained, shiftDuration - timeSaved};
}

int CarDefinition::ConvertDrivetrainSwapStageForSprite(int stage) const
{
    // The layout is a word, so it is read from valueString of the stage's first change. Words
    // other than "FWD" and "RWD" give 0, the all-wheel picture.
    const std::string& layout =
        differentialParts.at(PartType::Layout).at(stage).stageDatas.at(0).valueString;
    if (layout == "FWD") return 1;
    return layout == "RWD" ? 2 : 0;
}

}  // namespace cars
