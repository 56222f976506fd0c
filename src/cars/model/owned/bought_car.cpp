/*
 * Looks after a car's wear, fuel, values, race record, parts, engines and paint, mostly by picking
 * the component that a type names and passing the work to it. Engine matters go through GetEngine,
 * which indexes the engine list by equippedEngine, so that index has to be valid first. One wear
 * table serves the overall condition, the check before a race and the loss after it. Values are
 * found by searching the components through CarFieldOf, once the special cases are dealt with.
 * Stage upgrades come in through UpdatePart, which sets a value, or UpdatePartFromHireMechanic,
 * which moves it.
 */
#include "cars/model/owned/bought_car.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/log.h"
#include "cars/model/values/value_fields.h"

namespace cars {
namespace {

/// How one component wears.
struct Wear {
    CarComponentType component;
    // Condition lost in one race, in the units of the component's durability rather than in per
    // cent. It is also the least that must be left for the car to start.
    float perRace;
    float weight;  ///< Its share of the overall condition, in per cent.
};

// The weights add up to 100, so that a car with every component at full durability comes out at
// 100 per cent. A change to one weight needs a matching change to another.
constexpr std::array<Wear, 3> kWear{{
    {CarComponentType::Gearbox, 20, 30},
    {CarComponentType::Engine, 50, 40},
    {CarComponentType::Tires, 20, 30},
}};
constexpr int kRacesInChampionship = 3;

/// The values that only upgrade stages change.
constexpr std::array kNotForOpponents{ValueType::Engine_Durability,  ValueType::Capacity,
                                      ValueType::Gearbox_Durability, ValueType::Braking_Torque,
                                      ValueType::Tires_Durability,   ValueType::Downforce};

// Ties each paid option to its bought flag in CarDesign. A design type without a row here counts
// as unlocked in IsDesignUnlock, so a new paid option needs a row as well as a flag.
constexpr std::array<std::pair<DesignType, bool CarDesign::*>, 10> kDesignFlags{{
    {DesignType::Brakes, &CarDesign::boughtBrake},
    {DesignType::GlassWindow, &CarDesign::boughtWindScreen},
    {DesignType::NOS, &CarDesign::boughtNitro},
    {DesignType::PlateNumber, &CarDesign::boughtPlateNumber},
    {DesignType::Wheels, &CarDesign::boughtWheels},
    {DesignType::Trim, &CarDesign::boughtTrim},
    {DesignType::LightTrail, &CarDesign::boughtLightTrail},
    {DesignType::Lights, &CarDesign::bouhgtLights},
    {DesignType::Neon, &CarDesign::boughtNeon},
    {DesignType::WheelParticle, &CarDesign::boughtWheelParticle},
}};

// Gives a null member pointer for a type without a row. Callers have to test it before applying it
// to a CarDesign, as using a null member pointer is undefined.
bool CarDesign::*DesignFlag(DesignType type)
{
    for (const auto& [design, flag] : kDesignFlags) {
        if (design == type) return flag;
    }
    return nullptr;
}

/// Calls `action` with the record of a component that wears; does nothing for any other.
template <class Car, class Action>
void WithWearing(Car& car, CarComponentType component, Action action)
{
    // The engine is looked up only when it is the component asked for, so gearbox and tires can be
    // handled whatever equippedEngine holds. The records have different types, which is why the
    // action is a generic lambda.
    if (component == CarComponentType::Gearbox) action(car.gearbox);
    if (component == CarComponentType::Tires) action(car.tires);
    if (component == CarComponentType::Engine) action(car.GetEngine());
}

/// The field that holds a value, or null. Mass is the chassis'.
template <class Car>
FieldPointer<Car> CarFieldOf(Car& car, ValueType type)
{
    using enum CarComponentType;
    // The first component with a matching field wins, so the order decides the answer for a value
    // type that more than one of them holds.
    for (const auto component : {Engine, Gearbox, Brakes, Tires, Chassis, Suspension, Drivetrain}) {
        if (auto* field = ComponentFieldOf(car, component, type)) return field;
    }
    return nullptr;
}

bool IsSystemValue(ValueType type)
{
    // Blank records serve as probes: a field pointer that isn't null means that this kind of
    // record has such a value. The pointers are only tested, as they point into locals that end
    // with the call.
    const EngineSystem system;
    const EngineNitro nitro;
    return FieldOf(system, type) || FieldOf(nitro, type);
}

CarValue ReportUnreadable(CarName carName, ValueType type)
{
    base::log::Error("Masina: {}\nValueType: {}\n", carName, type);
    return {0, {}};
}

/// The number of races of one kind at one distance.
int GetCarPerformanceSingle(const CarPerformanceData& data, CarPerformanceType type)
{
    switch (type) {
        case CarPerformanceType::RaceWin:
            return data.raceWin;
        case CarPerformanceType::RaceLoose:
            return data.raceLoose;
        case CarPerformanceType::TotalRace:
            return data.totalRace;
        default:
            return 0;
    }
}

}  // namespace

// The record's `damage` is what is left, not what is lost: it equals durability on a sound
// component and falls towards 0. A component that doesn't wear gives 0 for both figures.
Condition BoughtCar::GetCarDamage(CarComponentType damageType) const
{
    Condition condition;
    WithWearing(*this, damageType, [&](const auto& record) {
        condition = {record.durability, record.damage};
    });
    return condition;
}

int BoughtCar::GetCarTotalDamage() const
{
    float total = 0;
    for (const Wear& wear : kWear) {
        const Condition condition = GetCarDamage(wear.component);
        // A maximum of 0 would divide by zero, so such a component adds nothing. With the gearbox
        // at 50 of 100, the engine at 75 of 100 and full tires, the sum is 15 + 30 + 30 = 75.
        if (condition.maximum > 0) total += condition.current / condition.maximum * wear.weight;
    }
    return static_cast<int>(total);
}

void BoughtCar::ModifyCarDamage(float value, CarComponentType damageType, bool max)
{
    WithWearing(*this, damageType, [&](auto& record) {
        // With 40 left of 100, a value of 25 brings the record to 65, while `max` brings it to 100
        // and ignores the value.
        record.damage = max ? record.durability : record.damage + value;
        CapCondition(record);
    });
}

bool BoughtCar::CheckCarDamage() const
{
    // Each wearing component must have at least one race's wear left, and equality is enough: an
    // engine at 50 passes, one at 49 keeps the car out however good the rest is.
    return std::ranges::all_of(kWear, [this](const Wear& wear) {
        return GetCarDamage(wear.component).current >= wear.perRace;
    });
}

void BoughtCar::ReduceCarDamage(bool championship)
{
    const float races = championship ? kRacesInChampionship : 1;
    for (const Wear& wear : kWear) {
        WithWearing(*this, wear.component, [&](auto& record) {
            // Stops at 0 so that the condition never turns negative: a tournament takes 3 × 50 =
            // 150 from the engine, which leaves 0 of 120 rather than -30.
            record.damage = std::max(record.damage - races * wear.perRace, 0.0f);
        });
    }
}

void BoughtCar::ChangeFuellAmount(int amount, bool reduce)
{
    // The amount is given as a positive number and `reduce` turns its sign. Filling stops at a
    // full tank, so 95 plus 10 gives 100.
    fuellAmount = std::min(fuellAmount + (reduce ? -amount : amount), kFullTank);
}

CarValue BoughtCar::GetCarValue(ValueType valueType) const
{
    switch (valueType) {
        case ValueType::Mass:
            // The whole weight, summed over suspension, differential and chassis. This case must
            // come before the field search, which would find the chassis' mass alone. AdCarValue
            // writes only that one, so after setting 1000 on a car with 50 and 30 in the other
            // two, this reads 1080.
            return {GetWeight(), {}};
        case ValueType::Differential:
            return {kNoNumber, differential.differential};
        case ValueType::Drivetrain_Swap:
            return {kNoNumber, differential.drivetrain};
        case ValueType::Gearbox_Swap:
            // Checked before GetGearboxSwap is called, so that an index past the end of the list
            // is logged and read as 0.
            if (gearbox.equippedGearbox >= std::ssize(gearbox.gearboxSwaps)) {
                return ReportUnreadable(carName, valueType);
            }
            return {kNoNumber, GearboxName(GetGearboxSwap().ForwardGearCount())};
        default:
            break;
    }
    // The cases above that return need no engine. From here on the search includes the fitted
    // engine, so an index past the list is reported instead of being followed.
    if (equippedEngine >= std::ssize(engines)) return ReportUnreadable(carName, valueType);
    if (const float* field = CarFieldOf(*this, valueType)) return {*field, {}};
    // No field was found. A forced induction or nitro value is logged as an error, and any other
    // type quietly gives a blank value.
    return IsSystemValue(valueType) ? ReportUnreadable(carName, valueType) : CarValue{};
}

void BoughtCar::AdCarValue(ValueType valueType, float value, const std::string& layout)
{
    // Values on this list are dropped without a message, so a caller can pass a full set of
    // figures.
    if (std::ranges::count(kNotForOpponents, valueType) > 0) return;
    switch (valueType) {
        case ValueType::Drivetrain_Swap:
            differential.drivetrain = layout;
            break;
        case ValueType::Charge:
        case ValueType::Flow:
        case ValueType::Power_Coefficient:
            // Asking for this record also fits the engine's usual nitro and creates the entry if
            // it is absent. The three values can therefore arrive in any order and land in the
            // same record.
            SetField(GetEngine().GetEngineNitroForOpponentValues(), valueType, value);
            break;
        default:
            if (float* field = CarFieldOf(*this, valueType)) *field = value;
    }
}

float BoughtCar::GetPowerWithPowerCoefficient() const
{
    const BoughtCarEngines& engine = GetEngine();
    // A missing system counts as a factor of 1. An engine of 200 kW with a gain of 1.5 and a
    // coefficient of 1.2 gives 360 kW, and the same engine with neither gives 200.
    return engine.power * engine.GetSystemPowerGain() * engine.GetNitroPowerCoefficient();
}

float BoughtCar::CalculateTorque() const
{
    // Starts from the engine's stored power, without the gain and coefficient that
    // GetPowerWithPowerCoefficient multiplies in.
    return TorqueOf(GetEngine().power, GetEngine().rpm);
}

PerformanceResult BoughtCar::GetCarPerformance(CarPerformanceType type) const
{
    const auto found = performance.carPerformance.find(type);
    // A type with no record gives a blank result. The lookup uses find so that reading doesn't add
    // an empty entry.
    if (found == performance.carPerformance.end()) return {};

    const CarPerformanceData& data = found->second;
    if (std::ranges::count(kTimedDistances, type) > 0) return {data.bestTime, data.maxSpeed};
    switch (type) {
        case CarPerformanceType::RaceWin:
        case CarPerformanceType::RaceLoose:
            return {.time = static_cast<float>(GetCarPerformanceSingle(data, type))};
        case CarPerformanceType::TotalRace:
            return {.time = static_cast<float>(data.raceLoose + data.raceWin)};
        default:
            return {};
    }
}

float BoughtCar::GetStatisticsPerformance(CarPerformanceType type) const
{
    int races = 0;
    for (const auto& [distance, data] : performance.carPerformance) {
        // A type other than the three counts adds 0 for each distance, so asking for a timed
        // distance gives 0.
        races += GetCarPerformanceSingle(data, type);
    }
    return static_cast<float>(races);
}

void BoughtCar::AdStatisticsPerformance(bool win, CarPerformanceType performanceType)
{
    // The first race at a distance creates its record here. A win or a loss is counted together
    // with the total, which keeps the two counts and their sum in step; times and speeds are left
    // alone.
    CarPerformanceData& data = performance.carPerformance[performanceType];
    ++(win ? data.raceWin : data.raceLoose);
    ++data.totalRace;
}

const BoughtPartMap* BoughtCar::FindParts(CarComponentType type) const
{
    switch (type) {
        case CarComponentType::Gearbox:
            return &gearbox.gearboxParts;
        case CarComponentType::Brakes:
            return &brakes.brakeParts;
        case CarComponentType::Suspension:
            return &suspension.suspensionParts;
        case CarComponentType::Drivetrain:
            return &differential.differentialParts;
        case CarComponentType::Tires:
            return &tires.tireParts;
        case CarComponentType::Chassis:
            return &chassis.chassisParts;
        default:
            // Other types are taken as a section of the fitted engine and tested first, so an
            // absent section gives null. The pointer leads into that engine: fetch it again after
            // AdNewEngine or RemoveEngine.
            return CheckIfEngineComponentExist(type) ? &GetEngine().engineParts.at(type) : nullptr;
    }
}

BoughtPartMap* BoughtCar::FindParts(CarComponentType type)
{
    // as_const picks the const overload; without it this method would call itself forever. Casting
    // const away is sound because the car itself isn't const here.
    return const_cast<BoughtPartMap*>(std::as_const(*this).FindParts(type));
}

BoughtParts BoughtCar::GetPartStageData(CarComponentType type, PartType partType) const
{
    const BoughtPartMap* parts = FindParts(type);
    return parts && parts->contains(partType) ? parts->at(partType) : BoughtParts{};
}

void BoughtCar::UpdatePart(CarComponentType type, PartType partType, ValueType valueType, int stage,
                           float valueFloat, const std::string& valueString, bool bought,
                           const GearingProfile* gearingProfile)
{
    // The gearbox is the one component here that reports back whether it took the value, and a
    // refusal is only logged. It also alone receives the gearing profile. Types without a case go
    // to the fitted engine as one of its sections.
    switch (type) {
        case CarComponentType::Gearbox:
            if (!gearbox.UpdateValues(partType, valueType, stage, valueFloat, valueString, bought,
                                      gearingProfile)) {
                base::log::Error(
                    "Masina: {} problema cutie\nPartType: {}ValueType: {}\nStage: {}\nBought: {}\n"
                    "ValueFloat: {}\nValueString: {}",
                    carName, partType, valueType, stage, bought, valueFloat, valueString);
            }
            return;
        case CarComponentType::Brakes:
            return brakes.UpdateValues(partType, stage, valueFloat, bought);
        case CarComponentType::Suspension:
            return suspension.UpdateValues(partType, valueType, stage, valueFloat, bought);
        case CarComponentType::Drivetrain:
            return differential.UpdateValues(partType, valueType, stage, valueFloat, valueString,
                                             bought);
        case CarComponentType::Tires:
            return tires.UpdateValues(partType, valueType, stage, valueFloat, bought);
        case CarComponentType::Chassis:
            return chassis.UpdateValues(partType, valueType, stage, valueFloat, bought);
        default:
            return GetEngine().UpdateValues(type, partType, valueType, stage, valueFloat, bought);
    }
}

void BoughtCar::UpdatePartFromHireMechanic(CarComponentType type, PartType partType,
                                           ValueType valueType, int stage, float valueFloat)
{
    // The figure is a change and not a new value. On an engine field of 200, a figure of 15 gives
    // 215 here, where UpdatePart would leave 15, so repeating the call adds it again.
    switch (type) {
        case CarComponentType::Gearbox:
            return gearbox.UpdateValuesForMechanic(partType, valueType, stage, valueFloat);
        case CarComponentType::Tires:
            return tires.UpdateValuesForMechanic(partType, valueType, stage, valueFloat);
        case CarComponentType::Chassis:
            return chassis.UpdateValuesForMechanic(partType, valueType, stage, valueFloat);
        default:
            return GetEngine().UpdateValuesForMechanic(type, partType, valueType, stage,
                                                       valueFloat);
    }
}

bool BoughtCar::CheckIfTuneIsUnlock(CarComponentType type) const
{
    return (type == CarComponentType::Gearbox && unlockTuneGearbox) ||
           (type == CarComponentType::Suspension && unlockTuneSuspension) ||
           (type == CarComponentType::Drivetrain && unlockTuneDifferential);
}

bool BoughtCar::IsTuneUnlock(CarComponentType componentType) const
{
    return (componentType == CarComponentType::Gearbox && gearbox.boughtGearboxTune) ||
           (componentType == CarComponentType::Suspension && suspension.boughtSuspensionTune) ||
           (componentType == CarComponentType::Drivetrain && differential.boughtDifferentialTune);
}

void BoughtCar::SetNewTuneUnlock(CarComponentType componentType)
{
    // Sets the component's bought flag only, so CheckIfTuneIsUnlock answers as before while
    // IsTuneUnlock turns true. Other components are ignored.
    if (componentType == CarComponentType::Gearbox) gearbox.boughtGearboxTune = true;
    if (componentType == CarComponentType::Suspension) suspension.boughtSuspensionTune = true;
    if (componentType == CarComponentType::Drivetrain) differential.boughtDifferentialTune = true;
}

void BoughtCar::AdNewEngine(BoughtCarEngines newEngine)
{
    // Taken before the append, when the size equals the index that the new engine will get: with
    // one engine owned, the new one is number 1. The append may move the engines, so references
    // from GetEngine don't outlive it.
    equippedEngine = static_cast<int>(engines.size());
    engines.push_back(std::move(newEngine));
}

bool BoughtCar::CheckIfEngineAlreadyExist(CarComponentType type) const
{
    // Compares engine names; engineType plays no part.
    return std::ranges::count(engines, type, &BoughtCarEngines::engineName) > 0;
}

void BoughtCar::RemoveEngine()
{
    // The index itself stays as it was. Removing number 1 of three leaves it on the former number
    // 2, and removing the last leaves it past the end, where GetEngine throws until another engine
    // is fitted.
    if (equippedEngine < std::ssize(engines)) engines.erase(engines.begin() + equippedEngine);
}

bool BoughtCar::CheckIfEngineComponentExist(CarComponentType type) const
{
    return GetEngine().engineParts.contains(type);
}

bool BoughtCar::CheckIfEngineSystemExist(CarComponentType type) const
{
    return GetEngine().CheckIfEngineSystemExist(type);
}

bool BoughtCar::CheckIfEngineNitroExist(CarComponentType type) const
{
    return GetEngine().CheckIfEngineNitroExist(type);
}

bool BoughtCar::CheckIfEngineSystemIsBought(CarComponentType type) const
{
    return GetEngine().CheckIfEngineSystemIsBought(type);
}

bool BoughtCar::CheckIfEngineNitroIsBought(CarComponentType type) const
{
    return GetEngine().CheckIfEngineNitroIsBought(type);
}

void BoughtCar::AdOrderComponent(CarComponentType type, std::string date)
{
    GetEngine().AdOrderComponent(type, std::move(date));
}

OrderComponent* BoughtCar::GetOrderComponent(CarComponentType type)
{
    return GetEngine().GetOrderComponent(type);
}

const OrderComponent* BoughtCar::GetOrderComponent(CarComponentType type) const
{
    return GetEngine().GetOrderComponent(type);
}

void BoughtCar::RemoveOrderComponent(CarComponentType type,
                                     const std::optional<EngineNitro>& engineNitro,
                                     const std::optional<EngineSystem>& engineSystem)
{
    GetEngine().RemoveOrderComponent(type, engineNitro, engineSystem);
}

void BoughtCar::AdEngineSystemForOpponent(CarComponentType type)
{
    GetEngine().AdEngineSystemForOpponent(type);
}

bool BoughtCar::CheckIfMaterialIsBought(MaterialType materialType) const
{
    return carDesign.FindBody(materialType) != nullptr;
}

void BoughtCar::AdNewBodyMaterial(CarDesignData carDesignData)
{
    // Read before the record is moved into the list on the next line.
    carDesign.equippedMaterial = carDesignData.materialType;
    carDesign.body.push_back(std::move(carDesignData));
}

void BoughtCar::ChangeBodyColor(std::string color, int indexProperties)
{
    carDesign.ChangeBodyColor(std::move(color), indexProperties);
}

bool BoughtCar::IsDesignUnlock(DesignType designType) const
{
    const auto flag = DesignFlag(designType);
    return !flag || carDesign.*flag;
}

void BoughtCar::SetNewDesignUnlock(DesignType designType)
{
    // A type without a flag is already unlocked, so there is nothing to store.
    if (const auto flag = DesignFlag(designType)) carDesign.*flag = true;
}

}  // namespace cars
