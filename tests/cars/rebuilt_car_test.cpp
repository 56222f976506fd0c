#include "cars/model/owned/rebuilt_car.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"

namespace cars {
namespace {

/// Every way that a model can be built up, as the shop builds it, comes back whole: nothing that
/// the game can produce is refused, and no figure moves.
TEST(RebuiltCar, EveryBuildOfEveryModelComesBackAsItWas)
{
    const UpgradeLevel levels[] = {
        {},
        {.stages = 2.4f, .nitro = true},
        {.stages = kMostStages, .system = CarComponentType::Turbo, .nitro = true},
        {.stages = kMostStages, .system = CarComponentType::Supercharger},
        {.stages = kMostStages, .system = CarComponentType::Procharger, .nitro = true},
        {.stages = 1, .engine = CarComponentType::B16A},
    };
    for (const CarName name : base::EnumValues<CarName>()) {
        for (const UpgradeLevel& level : levels) {
            const BoughtCar car = PrepareCar(name, level);
            const auto rebuilt = RebuildCar(car);
            ASSERT_TRUE(rebuilt) << base::EnumName(name) << " at " << level.stages << ": "
                                 << rebuilt.Error();
            EXPECT_EQ(base::ToJson(*rebuilt), base::ToJson(car))
                << base::EnumName(name) << " at " << level.stages;
        }
    }
}

}  // namespace
}  // namespace cars
