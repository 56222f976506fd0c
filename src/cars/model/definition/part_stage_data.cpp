/*
 * Works out what upgrade stages amount to, given that each stage lists only its own changes.
 */
#include "cars/model/definition/part_stage_data.h"

#include <algorithm>

#include "base/rounding.h"
#include "cars/model/values/value_fields.h"

namespace cars {

const StageData* PartStageData::GetStageData(ValueType valueType) const
{
    const auto found = std::ranges::find(stageDatas, valueType, &StageData::valueType);
    return found == stageDatas.end() ? nullptr : &*found;
}

PartStageData CompleteStage(const std::vector<PartStageData>& stages, int stage)
{
    // This checked access also covers the unchecked ones below, since lower stays under stage.
    const PartStageData& asked = stages.at(stage);
    PartStageData completed = asked;
    for (int lower = 0; lower < stage; ++lower) {
        for (const StageData& change : stages[lower].stageDatas) {
            // The asked stage's own changes win. If stage 0 lists mass 5 and power 10, stage 1
            // mass 7 and stage 2 power 20, completing stage 2 gives power 20 and mass 7.
            if (asked.ContainsStageData(change.valueType)) continue;
            const auto earlier =
                std::ranges::find(completed.stageDatas, change.valueType, &StageData::valueType);
            if (earlier == completed.stageDatas.end()) {
                completed.stageDatas.push_back(change);
            } else {
                *earlier = change;
            }
        }
    }
    return completed;
}

double SumOfSteps(const std::vector<PartStageData>& stages, ValueType type, int lastStage)
{
    double sum = 0;
    // A lastStage past the end sums the whole list, and a negative one gives 0. Only the first
    // change of the value in each stage counts.
    for (int stage = 0; stage <= lastStage && stage < std::ssize(stages); ++stage) {
        const StageData* change = stages[stage].GetStageData(type);
        if (change) sum += SignedStep(change->valueAction, change->valueFloat);
    }
    return sum;
}

float RoundSum(double value)
{
    constexpr int kDecimals = 3;
    return static_cast<float>(base::RoundToDecimals(value, kDecimals));
}

}  // namespace cars
