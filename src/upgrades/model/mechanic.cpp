/*
 * Spends a player's budget on one mechanic's share of the car. GroupsOf picks the groups of parts,
 * and HireMechanic goes through them stage by stage, buying what the remaining budget covers. The
 * car is changed directly, while the cost is only reported in the bill.
 */
#include "upgrades/model/mechanic.h"

#include <array>

#include "cars/model/owned/workshop.h"
#include "cars/model/values/calculator_percentage.h"
#include "upgrades/model/orders.h"

namespace upgrades {
namespace {

using cars::CarComponentType;

constexpr float kFeePercent = 5;
constexpr float kMinimumBudgetPercent = 5;
constexpr int kHighestStage = 3;

std::vector<CarComponentType> EngineGroups(const cars::BoughtCarEngines& engine)
{
    std::vector<CarComponentType> groups;
    // The equipped system goes first, so its parts have first call on the budget at every stage.
    // Other ordered systems are left out below, even when the engine owns them.
    if (engine.equippedEngineSystem != CarComponentType::None) {
        groups.push_back(engine.equippedEngineSystem);
    }
    for (const auto& [group, parts] : engine.engineParts) {
        if (!IsOrdered(group) && group != CarComponentType::BottomEnd) groups.push_back(group);
    }
    return groups;
}

std::vector<CarComponentType> GroupsOf(Mechanic mechanic, const cars::BoughtCar& car)
{
    if (mechanic == Mechanic::TurboTom) return {CarComponentType::Tires, CarComponentType::Chassis};
    if (mechanic == Mechanic::NitroNick) return {CarComponentType::Gearbox};
    return EngineGroups(car.GetEngine());
}

bool IsLeftToTheOwner(cars::PartType part)
{
    return part == cars::PartType::Rims || part == cars::PartType::Gearbox_Swap;
}

}  // namespace

std::string_view NameOf(Mechanic mechanic)
{
    // In the order of Mechanic; at() throws for a value outside it.
    static constexpr std::array kNames{"Turbo Tom", "Nitro Nick", "Piston Pete"};
    return kNames.at(static_cast<std::size_t>(mechanic));
}

float MinimumBudget(const cars::BoughtCar& car)
{
    return cars::CalculatorPercentage::GetNewValue(static_cast<float>(car.boughtValue),
                                                   kMinimumBudgetPercent);
}

MechanicBill HireMechanic(Mechanic mechanic, cars::BoughtCar& car, float playerBudget)
{
    cars::Workshop workshop(car);
    const std::vector<CarComponentType> groups = GroupsOf(mechanic, car);
    // The fee comes off the whole budget, whatever is bought later.
    float budget = cars::CalculatorPercentage::Reduced(playerBudget, kFeePercent);
    int count = 0;

    // Stages form the outer loop, so every part is offered a stage before any part is offered the
    // next one.
    for (int stage = 0; stage <= kHighestStage; ++stage) {
        for (const CarComponentType group : groups) {
            for (const auto& [part, stages] : workshop.GetParts(group)) {
                if (IsLeftToTheOwner(part) || stage >= std::ssize(stages)) continue;
                if (car.GetPartStageData(group, part).stageBought >= stage) continue;
                // The price is tested first, so BuyStage is not tried for a stage the budget can't
                // cover. A refused stage costs nothing.
                if (stages[stage].price > budget || !workshop.BuyStage(group, part, stage))
                    continue;
                budget -= stages[stage].price;
                ++count;
            }
        }
    }
    // The difference includes the fee. With a budget of 10,000 the fee leaves 9,500; stages of
    // 3,000 and 4,000 bring that to 2,500, so 7,500 is billed.
    return {count, count > 0 ? playerBudget - budget : 0};
}

}  // namespace upgrades
