/*
 * Turns the rows of the parts table into priced stages, scaled to one car's stock figures. Parts
 * and EngineParts pick the rows that suit the component and fuel, and ExpandPart builds the stages
 * of each: NamedStages lays them out, then the paid ones get a price and their steps.
 * ValueAfterStages sums such steps back onto a stock figure.
 */
#include "forge/definitions/cars/stage_expansion.h"

#include <algorithm>
#include <array>

#include "cars/model/values/value_fields.h"
#include "forge/definitions/cars/figures.h"

namespace forge {
namespace {

using cars::PartType;
using cars::ValueType;

/// Each stage's price against the first's.
constexpr std::array<float, cars::kMostStages> kStagePrices{1, 2, 3.5f, 5.5f, 8};
/// How much more each step does than the one before, as a share of the first.
constexpr float kStepGrowth = 0.2f;
constexpr float kLeastStep = 0.001f;

// The change that a part's steps make together. With the Stock basis, the limit is the lowest
// total allowed: stock 200, total -10 and limit -15 give -15 instead of -20.
float TotalOf(const PartEffect& effect, float stock)
{
    switch (effect.basis) {
        case EffectBasis::Stock:
            return std::max(stock * effect.total / 100, effect.limit.value_or(-INFINITY));
        // A share of the gap to the limit, which this basis must have: stock 80, limit 100 and
        // total 50 give 10. The total's own sign sets the direction.
        case EffectBasis::Headroom:
            return std::abs(*effect.limit - stock) * effect.total / 100;
        default:
            return effect.total;
    }
}

cars::StageData StepOf(const PartEffect& effect, float stock, int step, int steps)
{
    // The sum of 1 + kStepGrowth * step over all steps, so that they add up to the total before
    // rounding: 36 over three steps has weights of 3.6 and gives 10, 12 and 14.
    const float weights = steps * (1 + kStepGrowth * (steps - 1) / 2);
    const float amount = TotalOf(effect, stock) * (1 + kStepGrowth * step) / weights;
    // The floor keeps a small step from rounding away to nothing; the sign comes from the
    // unrounded amount.
    return {.valueType = effect.value,
            .valueAction = cars::ActionFor(effect.value),
            .valueFloat = std::copysign(std::max(std::abs(Tidy(amount, 2)), kLeastStep), amount)};
}

/// The stock gearbox, then the other sets on offer: those with a few more gears than it has, and
/// with fewer only where there are not enough of those.
std::vector<std::string> GearSetChoices(const CarTables& tables, int stockGears)
{
    std::vector<int> offered;
    for (const auto& [gears, set] : tables.gearSets) {
        if (gears != stockGears) offered.push_back(gears);
    }
    // Leaves one place for the stock gearbox, and relies on ascending order. With room for four, a
    // 6-speed offered 4, 5, 7, 8, 9 and 10 loses 4, then 5; a 4-speed offered 5 to 10 loses 10,
    // then 9.
    while (std::ssize(offered) >= cars::kMostStages) {
        offered.erase(offered.front() < stockGears ? offered.begin() : offered.end() - 1);
    }
    std::vector<std::string> names{cars::GearboxName(stockGears)};
    std::ranges::transform(offered, std::back_inserter(names), cars::GearboxName);
    return names;
}

/// A part whose stages are alternatives: the value that names them, and their names.
struct Choices {
    ValueType value;
    std::vector<std::string> names;
};

Choices ChoicesOf(const PartRow& row, const StageExpansion& expansion)
{
    if (row.part == PartType::Gearbox_Swap) {
        const int stockGears = expansion.stock.GetGearboxSwap().ForwardGearCount();
        return {ValueType::Gearbox_Swap, GearSetChoices(expansion.tables, stockGears)};
    }
    const ValueType value =
        row.part == PartType::Layout ? ValueType::Drivetrain_Swap : ValueType::Differential;
    std::vector<std::string> names = row.stages;
    const std::string own = expansion.stock.GetCarValue(value).text;
    // Moves the car's own choice to the front, where ExpandPart expects it. A row that does not
    // list it gains a stage.
    std::erase(names, own);
    names.insert(names.begin(), own);
    return {value, std::move(names)};
}

std::vector<cars::PartStageData> NamedStages(const PartRow& row, const StageExpansion& expansion)
{
    std::vector<cars::PartStageData> stages;
    if (!cars::IsChoice(row.part)) {
        for (const std::string& name : row.stages) {
            stages.push_back({.stageName = name});
        }
        return stages;
    }
    const Choices choices = ChoicesOf(row, expansion);
    for (const std::string& name : choices.names) {
        stages.push_back({.stageName = name,
                          .stageDatas = {{choices.value, cars::ValueAction::Nothing, 0, name}}});
    }
    return stages;
}

std::vector<cars::PartStageData> ExpandPart(const PartRow& row, const StageExpansion& expansion)
{
    std::vector<cars::PartStageData> stages = NamedStages(row, expansion);
    // The first stage of a choice is what the car has already: it is free and changes no number.
    const int first = cars::IsChoice(row.part) ? 1 : 0;
    const int count = static_cast<int>(stages.size());
    for (int stage = first; stage < count; ++stage) {
        // The multiplier goes by place in the list, so a choice's first paid stage costs double:
        // with a price of 20000 and a share of 5, that is 2000 before rounding.
        const float price = expansion.price * row.price / 100 * kStagePrices.at(stage);
        stages[stage].price = std::ceil(Tidy(price, 2));
        for (const PartEffect& effect : row.effects) {
            const float* stock =
                cars::ComponentFieldOf(expansion.stock, row.component, effect.value);
            // Only paid stages count as steps, so a choice of four spreads its effects over three.
            // A figure that the component lacks counts as 0.
            stages[stage].stageDatas.push_back(
                StepOf(effect, stock ? *stock : 0, stage - first, count - first));
        }
    }
    return stages;
}

bool Suits(const PartRow& row, Fuel fuel)
{
    return row.fuels.empty() || std::ranges::count(row.fuels, fuel) > 0;
}

}  // namespace

cars::PartTable StageExpansion::Parts(cars::CarComponentType component) const
{
    cars::PartTable parts;
    for (const PartRow& row : tables.parts) {
        if (row.component == component && Suits(row, fuel))
            parts[row.part] = ExpandPart(row, *this);
    }
    return parts;
}

cars::EnginePartTables StageExpansion::EngineParts() const
{
    cars::EnginePartTables sections;
    for (const PartRow& row : tables.parts) {
        if (cars::IsEngineSection(row.component) && Suits(row, fuel)) {
            sections[row.component][row.part] = ExpandPart(row, *this);
        }
    }
    return sections;
}

float ValueAfterStages(float stock, ValueType type, const cars::PartTable& parts, int stages)
{
    // Summed in double and rounded once, so that small errors do not build up. SumOfSteps gets the
    // index of the last fitted stage: 2 for three stages.
    double value = stock;
    for (const auto& [part, partStages] : parts) {
        value += cars::SumOfSteps(partStages, type, stages - 1);
    }
    return cars::RoundSum(value);
}

}  // namespace forge
