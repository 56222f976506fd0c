/*
 * Manages what is fitted to one engine: its part stages, its forced induction and nitro, and the
 * orders for them. The equipped names are keys into the maps of owned systems, and the power
 * factors look them up there, so a name other than None needs a record. The player's systems come
 * in through RemoveOrderComponent and are swapped with the two Equip methods, which keep the
 * engine's points in step. Opponents get a blank record first and their figures afterwards.
 */
#include "cars/model/owned/bought_car_engines.h"

#include <algorithm>
#include <utility>

#include "cars/model/values/value_fields.h"

namespace cars {
namespace {

// The coefficient lifts power by a fifth: 200 kW becomes 240 while this nitro is equipped.
constexpr EngineNitro kTutorialNitro{
    .capacity = 2, .charge = 2, .flow = 0.1f, .powerCoefficient = 1.2f};

// A system with no section among the engine's parts is worth 0. Negative stages count as 0 too, so
// stages of 2, 0 and -1 add up to 2.
int SystemPoints(const BoughtCarEngines& engine, CarComponentType system)
{
    const auto section = engine.engineParts.find(system);
    if (section == engine.engineParts.end()) return 0;
    int points = 0;
    for (const auto& [part, stages] : section->second) {
        points += std::max(stages.equippedStage, 0);
    }
    return points;
}

void SwitchSystem(BoughtCarEngines& engine, CarComponentType& equipped, CarComponentType type)
{
    // Takes the old system's points off and puts the new one's on: 40 points with a switch from 3
    // to 5 gives 42. `equipped` refers to the engine's own field, so it has to change last.
    engine.enginePoints += SystemPoints(engine, type) - SystemPoints(engine, equipped);
    equipped = type;
}

template <class System>
void Deliver(base::OrderedMap<CarComponentType, System>& owned, CarComponentType& equipped,
             CarComponentType type, const std::optional<System>& system)
{
    // A system already owned keeps its record and isn't overwritten by the delivered one.
    if (system && !owned.contains(type)) owned[type] = *system;
    // Equips only into an empty place, and only what is owned, so the name always has a record
    // behind it.
    if (equipped == CarComponentType::None && owned.contains(type)) equipped = type;
}

}  // namespace

float BoughtCarEngines::GetSystemPowerGain() const
{
    return equippedEngineSystem == CarComponentType::None ? 1 : GetEquipEngineSystem().powerGain;
}

float BoughtCarEngines::GetNitroPowerCoefficient() const
{
    if (equippedEngineNitro == CarComponentType::None) return 1;
    return engineNitro.at(equippedEngineNitro).powerCoefficient;
}

const EngineSystem& BoughtCarEngines::GetEquipEngineSystem() const
{
    return engineSystem.at(equippedEngineSystem);
}

bool BoughtCarEngines::CheckIfEngineSystemExist(CarComponentType type) const
{
    // Tells whether the engine has a parts section for the system. Owning it is a separate matter,
    // answered from the system map by CheckIfEngineSystemIsBought.
    return engineParts.contains(type);
}

bool BoughtCarEngines::CheckIfEngineNitroExist(CarComponentType type) const
{
    return engineParts.contains(type);
}

bool BoughtCarEngines::CheckIfEngineSystemIsBought(CarComponentType type) const
{
    return engineSystem.contains(type);
}

bool BoughtCarEngines::CheckIfEngineNitroIsBought(CarComponentType type) const
{
    return engineNitro.contains(type);
}

void BoughtCarEngines::EquipEngineSystem(CarComponentType type)
{
    SwitchSystem(*this, equippedEngineSystem, type);
}

void BoughtCarEngines::EquipEngineNitro(CarComponentType type)
{
    SwitchSystem(*this, equippedEngineNitro, type);
}

BoughtParts BoughtCarEngines::GetPartStageData(CarComponentType type, PartType partType) const
{
    return engineParts.at(type).at(partType);
}

void BoughtCarEngines::UpdateValues(CarComponentType type, PartType partType, ValueType valueType,
                                    int stage, float valueFloat, bool bought)
{
    engineParts.at(type).at(partType).Equip(stage, bought);
    // If the type has no such field, the stage is still fitted and the figure is dropped.
    // CapCondition comes last so that it sees the new figure.
    if (float* field = EngineFieldOf(*this, type, valueType)) *field = valueFloat;
    CapCondition(*this);
}

void BoughtCarEngines::UpdateValuesForMechanic(CarComponentType type, PartType partType,
                                               ValueType valueType, int stage, float step)
{
    engineParts.at(type).at(partType).Equip(stage, true);
    if (float* field = EngineFieldOf(*this, type, valueType)) *field += step;
}

void BoughtCarEngines::AdOrderComponent(CarComponentType type, std::string date)
{
    // The list is created with the first order. Nothing stops a second order of the same type, and
    // lookup and removal both take the earliest.
    if (!orderComponents) orderComponents.emplace();
    orderComponents->push_back({std::move(date), type});
}

OrderComponent* BoughtCarEngines::GetOrderComponent(CarComponentType type)
{
    return const_cast<OrderComponent*>(std::as_const(*this).GetOrderComponent(type));
}

const OrderComponent* BoughtCarEngines::GetOrderComponent(CarComponentType type) const
{
    if (!orderComponents) return nullptr;
    const auto found = std::ranges::find(*orderComponents, type, &OrderComponent::type);
    return found == orderComponents->end() ? nullptr : &*found;
}

void BoughtCarEngines::RemoveOrderComponent(CarComponentType type,
                                            const std::optional<EngineNitro>& nitro,
                                            const std::optional<EngineSystem>& system)
{
    // Delivery comes first and doesn't depend on an order being on file. For a type that is
    // neither forced induction nor nitro, only the order is removed.
    if (IsForcedInduction(type)) Deliver(engineSystem, equippedEngineSystem, type, system);
    if (IsNitro(type)) Deliver(engineNitro, equippedEngineNitro, type, nitro);

    if (!orderComponents) return;
    const auto order = std::ranges::find(*orderComponents, type, &OrderComponent::type);
    if (order != orderComponents->end()) orderComponents->erase(order);
}

void BoughtCarEngines::AdEngineSystemForOpponent(CarComponentType type)
{
    if (IsForcedInduction(type)) {
        equippedEngineSystem = type;
        // Replaces a record that is already there with a blank one. UpdateEngineSystemForOpponent
        // fills it in and must come after this, because it looks the equipped system up.
        engineSystem[type] = {};
    } else if (IsNitro(type)) {
        equippedEngineNitro = type;
        engineNitro[type] = {};
    }
}

EngineNitro& BoughtCarEngines::GetEngineNitroForOpponentValues()
{
    equippedEngineNitro = UsualNitro(engineType);
    // Creates the record on the first call and finds the same one later, as long as the engine
    // type stays the same.
    return engineNitro[equippedEngineNitro];
}

void BoughtCarEngines::UpdateEngineSystemForOpponent(float powerGain, float spoolUpTime)
{
    EngineSystem& system = engineSystem.at(equippedEngineSystem);
    system.powerGain = powerGain;
    system.spoolUpTime = spoolUpTime;
}

void BoughtCarEngines::UpdateEngineNitroForOpponent(float powerCoefficient, float charge,
                                                    float flow)
{
    EngineNitro& nitro = engineNitro.at(equippedEngineNitro);
    nitro.powerCoefficient = powerCoefficient;
    nitro.charge = charge;
    // Capacity follows the charge, so one figure sets both.
    nitro.capacity = charge;
    nitro.flow = flow;
}

void BoughtCarEngines::AdNitroForTutorial()
{
    equippedEngineNitro = CarComponentType::Nos;
    engineNitro[equippedEngineNitro] = kTutorialNitro;
}

}  // namespace cars
