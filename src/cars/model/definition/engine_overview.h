#pragma once

#include <vector>

#include "cars/model/types/car_component_type.h"
#include "garage/model/loot_box_type.h"

namespace cars {

struct EngineSwap;

/// The swap engines by rarity, as the lucky wheel draws them.
struct EngineOverview {
    struct EngineGroup {
        garage::LootBoxType groupType{};
        float dropRate = 0;                     ///< Per cent.
        std::vector<CarComponentType> engines;  ///< Engine codes.
    };

    struct EngineChance {
        const EngineSwap& engine;
        float chance;  ///< Per cent.
    };

    std::vector<EngineGroup> engineGroups;

    float GetGroupChance(int group) const { return engineGroups.at(group).dropRate; }
    /// A random engine of a group.
    const EngineSwap& GetEngineSwap(int group) const;
    /// Counts through the engines of all groups, from 0 to EngineCount() - 1.
    EngineChance GetEngineSwapForLuckyWheelInfo(int index) const;
    int EngineCount() const;
};

}  // namespace cars
