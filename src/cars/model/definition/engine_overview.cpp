/*
 * Draws swap engines from rarity groups and numbers them in one sequence across the groups,
 * loading the chosen engine by its code.
 */
#include "cars/model/definition/engine_overview.h"

#include <stdexcept>

#include "base/random.h"
#include "cars/model/definition/car_assets.h"

namespace cars {

const EngineSwap& EngineOverview::GetEngineSwap(int group) const
{
    return LoadEngineSwap(base::RandomElement(engineGroups.at(group).engines));
}

EngineOverview::EngineChance EngineOverview::GetEngineSwapForLuckyWheelInfo(int index) const
{
    for (const EngineGroup& group : engineGroups) {
        const int size = static_cast<int>(group.engines.size());
        // A group's rate is shared equally: 20 per cent over 4 engines is 5 each. With groups of 3
        // and 4 engines, index 5 becomes 2 in the second. An empty group is passed over before the
        // division.
        if (index < size) return {LoadEngineSwap(group.engines.at(index)), group.dropRate / size};
        index -= size;
    }
    throw std::out_of_range("There are not that many swap engines");
}

int EngineOverview::EngineCount() const
{
    std::size_t count = 0;
    for (const EngineGroup& group : engineGroups) {
        count += group.engines.size();
    }
    return static_cast<int>(count);
}

}  // namespace cars
