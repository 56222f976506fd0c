/*
 * Lays out which model runs which build, drives those cars one after another and gathers their
 * splits in a table. TimeEveryLane takes its lanes from PlanLanes, gets settings for each from the
 * builder it is given, and passes finished slips to CollectSlip.
 */
#include "tools/balancing/strip_plan.h"

#include "base/log.h"

namespace tools {

std::vector<Lane> PlanLanes(const std::vector<Helper>& helpers,
                            const std::vector<cars::CarPerformanceSubType>& subTypes)
{
    std::vector<Lane> lanes;
    const int builds = static_cast<int>(subTypes.size());
    for (int i = 0; i < static_cast<int>(helpers.size()); ++i) {
        for (int j = 0; j < builds; ++j) {
            if (helpers[i].CanRun(subTypes[j])) {
                lanes.push_back(
                    {.lane = i * builds + j, .subTypeIndex = j, .carName = helpers[i].carName});
            }
        }
    }
    return lanes;
}

void CollectSlip(PerformanceHolder& holder, const vehicle::TimeSlip& slip,
                 cars::CarPerformanceSubType subType, cars::CarName carName)
{
    for (size_t i = 0; i < cars::kTimedDistances.size(); ++i) {
        // Splits and distances are paired by index, so both must keep the same order.
        const vehicle::Split& split = slip.splits[i];
        holder.CollectData(cars::kTimedDistances[i], subType, split.Kmh(), split.time, carName);
    }
}

StripResults TimeEveryLane(const std::vector<Helper>& helpers,
                           const std::vector<cars::CarPerformanceSubType>& subTypes,
                           const LaneBuilder& build)
{
    StripResults results;
    // Gives the export the rows of this plan instead of the default run order.
    results.table.carPerformanceSubTypes = subTypes;
    const std::vector<Lane> lanes = PlanLanes(helpers, subTypes);
    results.cars = static_cast<int>(lanes.size());
    for (const Lane& lane : lanes) {
        const cars::CarPerformanceSubType subType = subTypes[lane.subTypeIndex];
        const auto settings = build(subType, lane.carName);
        // A failed build is turned into a failed slip, so the one test below handles both kinds of
        // failure.
        const auto slip = settings
                              ? vehicle::RunStrip(*settings)
                              : base::Result<vehicle::TimeSlip>(base::Failure{settings.Error()});
        if (!slip) {
            base::log::Error("{} in {}: {}; left out", lane.carName, subType, slip.Error());
            ++results.leftOut;
            continue;
        }
        CollectSlip(results.table, *slip, subType, lane.carName);
    }
    return results;
}

}  // namespace tools
