#include "tools/balancing/strip_plan.h"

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
        const vehicle::Split& split = slip.splits[i];
        holder.CollectData(cars::kTimedDistances[i], subType, split.Kmh(), split.time, carName);
    }
}

base::Result<PerformanceHolder> TimeEveryLane(
    const std::vector<Helper>& helpers, const std::vector<cars::CarPerformanceSubType>& subTypes)
{
    PerformanceHolder holder;
    holder.carPerformanceSubTypes = subTypes;
    for (const Lane& lane : PlanLanes(helpers, subTypes)) {
        const cars::CarPerformanceSubType subType = subTypes[lane.subTypeIndex];
        const auto slip = vehicle::RunStrip(PutDataOnCar(subType, lane.carName));
        if (!slip) {
            return base::Failure{fmt::format("{} in {}: {}", lane.carName, subType, slip.Error())};
        }
        CollectSlip(holder, *slip, subType, lane.carName);
    }
    return holder;
}

}  // namespace tools
