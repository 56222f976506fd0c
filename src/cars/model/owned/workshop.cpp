/*
 * Fits stages and systems to a car and keeps its figures in step. A stock twin with the same model
 * and engine supplies the base values and the systems on offer. Buying a stage checks that it
 * fits, moves the points, equips it and then works out each affected value afresh as the twin's
 * value plus what the equipped stages add. Because nothing is added to the car's current figures,
 * repeated changes do not build up errors.
 */
#include "cars/model/owned/workshop.h"

#include <algorithm>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/values/value_fields.h"

namespace cars {
namespace {

const EngineSwap* FittedSwap(const BoughtCar& car)
{
    // Null means that the car runs its model's own engine, whose parts then come from the model's
    // definition.
    return IsEngineCode(car.GetEngineName()) ? &LoadEngineSwap(car.GetEngineName()) : nullptr;
}

template <class Definition>
void OwnEverySystem(BoughtCarEngines& engine, const Definition& definition)
{
    // Lets the twin hold everything on offer, so that InstallSystem can look a system up there and
    // copy it. A type that is already present is replaced.
    for (const EngineSystem& system : definition.engineSystems) {
        engine.engineSystem[system.type] = system;
    }
    for (const EngineNitro& nitro : definition.engineNitros) {
        engine.engineNitro[nitro.type] = nitro;
    }
}

BoughtCar StockTwin(const BoughtCar& car, const CarDefinition& model)
{
    BoughtCar twin = model.BuildCar(CarDesign{});
    const EngineSwap* swap = FittedSwap(car);
    if (swap) twin.AdNewEngine(swap->CreateEngine());
    // The swap's systems come second, so where both definitions offer a type, the swap's figures
    // win.
    OwnEverySystem(twin.GetEngine(), model);
    if (swap) OwnEverySystem(twin.GetEngine(), *swap);
    return twin;
}

/// What the equipped stages of one component add to a value.
double SumOfEquipped(const PartTable& table, const BoughtPartMap& parts, ValueType type)
{
    double sum = 0;
    for (const auto& [part, stages] : table) {
        // A part that the car does not have adds nothing.
        const BoughtParts* owned = base::Find(parts, part);
        if (owned) sum += SumOfSteps(stages, type, owned->equippedStage);
    }
    return sum;
}

}  // namespace

// The tables and the twin suit the engine fitted now, so a car that gets another engine needs a
// new Workshop. The twin is built from `model`, which must therefore be declared before `stock` in
// the class, as members are initialised in the order of their declaration.
Workshop::Workshop(BoughtCar& car)
    : car(car),
      model(LoadCarDefinition(car.carName)),
      engineParts(FittedSwap(car) ? FittedSwap(car)->engineParts : model.engineParts),
      stock(StockTwin(car, model))
{
}

const PartTable& Workshop::GetParts(CarComponentType component) const
{
    // An empty table that outlives the call, so a component without parts can still return a
    // reference, and a search in it finds nothing.
    static const PartTable kNoParts;
    const PartTable* parts = IsEngineSection(component) ? base::Find(engineParts, component)
                                                        : model.FindParts(component);
    return parts ? *parts : kNoParts;
}

bool Workshop::BuyStage(CarComponentType component, PartType part, int stage)
{
    // The unchecked lookups by part and stage below rely on this test.
    if (!CanFit(component, part, stage)) return false;

    // Points follow the equipped stage both ways: going from 0 to 2 adds 2, and back to 1 takes 1
    // off. The old stage has to be read before Equip replaces it.
    const int stagesPassed = stage - car.GetPartStageData(component, part).equippedStage;
    (IsEngineSection(component) ? car.GetEngine().enginePoints : car.points) += stagesPassed;

    if (part == PartType::Gearbox_Swap) BuyGearSets(stage);
    BoughtParts& owned = car.FindParts(component)->at(part);
    // The second argument is true only beyond the highest stage bought so far, so a return to a
    // lower stage is no new purchase.
    owned.Equip(stage, stage > owned.stageBought);

    const PartStageData& chosen = GetParts(component).at(part)[stage];
    // Covers the values of all the part's stages, not just the chosen one's, since a value that
    // the previous stage changed must be worked out again even if this stage leaves it alone.
    // CurrentValue reads the equipped stages, so the loop has to follow Equip.
    for (const ValueType type : ValuesOf(component, part)) {
        const StageData* change = chosen.GetStageData(type);
        car.UpdatePart(component, part, type, stage, CurrentValue(component, type),
                       change ? change->valueString : "", false);
    }
    if (component == CarComponentType::Suspension && car.IsSuspnesionMaxUpgrade()) {
        car.ResetSuspensionOnUpgrade();
    }
    return true;
}

bool Workshop::EquipStage(CarComponentType component, PartType part, int stage)
{
    return stage <= car.GetPartStageData(component, part).stageBought &&
           BuyStage(component, part, stage);
}

BoughtCar Workshop::Preview(CarComponentType component, PartType part, int stage) const
{
    // Works on a copy through a Workshop of its own, leaving the real car alone. If the stage
    // cannot be fitted, the copy comes back unchanged.
    BoughtCar preview = car;
    Workshop(preview).BuyStage(component, part, stage);
    return preview;
}

std::vector<ValueType> Workshop::ValuesOf(CarComponentType component, PartType part) const
{
    std::vector<ValueType> types;
    const auto* stages = base::Find(GetParts(component), part);
    if (!stages) return types;
    for (const PartStageData& stage : *stages) {
        for (const StageData& change : stage.stageDatas) {
            // Keeps each type once, in the order of first appearance.
            if (std::ranges::count(types, change.valueType) == 0) types.push_back(change.valueType);
        }
    }
    return types;
}

bool Workshop::InstallSystem(CarComponentType system)
{
    BoughtCarEngines& engine = car.GetEngine();
    const BoughtCarEngines& offered = stock.GetEngine();
    // An engine without a section for the system cannot take it, even if the twin has it on offer.
    if (!engine.engineParts.contains(system)) return false;

    if (const EngineSystem* induction = base::Find(offered.engineSystem, system)) {
        // A system that is already owned keeps its entry, and is only equipped again.
        engine.engineSystem.try_emplace(system, *induction);
        engine.EquipEngineSystem(system);
        return true;
    }
    if (const EngineNitro* nitro = base::Find(offered.engineNitro, system)) {
        engine.engineNitro.try_emplace(system, *nitro);
        engine.EquipEngineNitro(system);
        return true;
    }
    return false;
}

bool Workshop::CanFit(CarComponentType component, PartType part, int stage) const
{
    // Parts of a system can be bought only after the system itself, so InstallSystem comes before
    // BuyStage.
    if (IsForcedInduction(component) && !car.CheckIfEngineSystemIsBought(component)) return false;
    if (IsNitro(component) && !car.CheckIfEngineNitroIsBought(component)) return false;

    const auto* stages = base::Find(GetParts(component), part);
    const BoughtPartMap* owned = car.FindParts(component);
    return stages && stage >= 0 && stage < std::ssize(*stages) && owned && owned->contains(part);
}

/// Adds the gear sets up to a stage one by one, so that set i stays that of stage i.
void Workshop::BuyGearSets(int stage)
{
    const auto& stages = model.gearboxParts.at(PartType::Gearbox_Swap);
    // The number of sets held is also the next stage to add. A car with sets 0 and 1 that goes to
    // stage 3 gains 2 and 3; going to stage 1 adds none.
    for (int next = static_cast<int>(car.gearbox.gearboxSwaps.size()); next <= stage; ++next) {
        const std::string& name = stages[next].stageName;
        car.UpdatePart(CarComponentType::Gearbox, PartType::Gearbox_Swap, ValueType::Gearbox_Swap,
                       next, kNoNumber, name, true, FindGearingProfile(name));
    }
}

float Workshop::StockValue(CarComponentType component, ValueType type) const
{
    const float* field = ComponentFieldOf(stock, component, type);
    return field ? *field : kNoNumber;
}

float Workshop::CurrentValue(CarComponentType component, ValueType type) const
{
    // Summed in double and rounded once at the end, so that small steps do not gather float
    // errors.
    double value = StockValue(component, type);
    // The engine's own values are the work of all its sections; any other is its component's.
    if (FieldOf(car.GetEngine(), type)) {
        // If the stock engine has a power of 300 and the equipped stages of two sections add 20
        // and 15, the sum is 335, whichever section was just changed.
        for (const auto& [section, table] : engineParts) {
            if (const auto* owned = car.FindParts(section))
                value += SumOfEquipped(table, *owned, type);
        }
    } else {
        value += SumOfEquipped(GetParts(component), *car.FindParts(component), type);
    }
    return RoundSum(value);
}

}  // namespace cars
