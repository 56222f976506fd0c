#pragma once

#include <functional>
#include <vector>

#include "base/result.h"
#include "tools/balancing/performance_holder.h"
#include "tools/balancing/stage_configuration.h"
#include "vehicle/strip.h"

namespace tools {

/// One car of the strip.
struct Lane {
    int lane = 0;          ///< Model's index × number of builds + build's index.
    int subTypeIndex = 0;  ///< Into the builds.
    cars::CarName carName{};
};

/// A lane for each model and each build it can take. Lanes of builds that it cannot take stay
/// empty, so the builds of a model always start at the same place.
std::vector<Lane> PlanLanes(const std::vector<Helper>& helpers,
                            const std::vector<cars::CarPerformanceSubType>& subTypes);

/// Puts a finished run's five splits into the table.
void CollectSlip(PerformanceHolder& holder, const vehicle::TimeSlip& slip,
                 cars::CarPerformanceSubType subType, cars::CarName carName);

/// How the car of a lane is built.
using LaneBuilder =
    std::function<base::Result<vehicle::Settings>(cars::CarPerformanceSubType, cars::CarName)>;

/// What the strip made of its plan.
struct StripResults {
    PerformanceHolder table;
    int cars = 0;     ///< In the plan: a car for each model and build it takes.
    int leftOut = 0;  ///< Of those, the cars that could not be built or did not finish.
};

/// Drives every car of the plan down the strip, without a scene, in the perfect run that gives the
/// reference times: the nitro of the builds that have it is fired at the start. A car that cannot
/// be built, or cannot get to the end of the mile, is logged and left out, and the rest are timed.
StripResults TimeEveryLane(const std::vector<Helper>& helpers,
                           const std::vector<cars::CarPerformanceSubType>& subTypes,
                           const LaneBuilder& build = PutDataOnCar);

}  // namespace tools
