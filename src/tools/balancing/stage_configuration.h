#pragma once

#include <vector>

#include "base/record.h"
#include "base/result.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_performance_type.h"
#include "vehicle/settings.h"

/// The makers' strip, which times every model in every build and exports the times.
namespace tools {

/// What a build of the balancing strip fits beyond the stock car.
struct StageConfiguration {
    int stages = 0;  ///< Stages fitted to every part, 0 (stock) to 5.
    /// The forced induction that it adds: Turbo, Supercharger, Procharger or None.
    cars::CarComponentType system = cars::CarComponentType::None;
    bool nitro = false;
    bool finalDrive = false;  ///< With the final drive of kStripFinalDrive.
};

/// The final drive of the `..._Final_Drive` builds.
inline constexpr float kStripFinalDrive = 3;

/// -1 for Stock, else the stage number minus 1 (0 to 4).
int GetStage(cars::CarPerformanceSubType subType);

StageConfiguration DescribeConfiguration(cars::CarPerformanceSubType subType);

/// The models and what forced induction each can take.
struct Helper {
    cars::CarName carName{};
    bool turbo = false;
    bool supercharger = false;
    bool procharger = false;

    /// A model with every system that its engine offers.
    static Helper Of(cars::CarName carName);
    /// False for a build whose forced induction the model cannot take.
    bool CanRun(cars::CarPerformanceSubType subType) const;

    RECORD_FIELDS(carName, turbo, supercharger, procharger)
};

/// Every build, in the order in which the strip runs and exports them.
const std::vector<cars::CarPerformanceSubType>& DefaultRunOrder();

/// The settings of a model in a build, from its upgrade tables, as the race would drive that car.
/// A model without nitro runs its nitro builds without. Fails for a build whose forced induction
/// the model's engine cannot take, which would otherwise be timed without it under its name.
base::Result<vehicle::Settings> PutDataOnCar(cars::CarPerformanceSubType subType,
                                             cars::CarName carName);

}  // namespace tools
