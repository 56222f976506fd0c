#pragma once

#include <span>

#include "garage/model/loot_box_drop.h"

namespace core {

/// Weighted random picks.
struct ProbabilitiesItems {
    /// The index of the picked entry. The roll runs from 1 to 100, or to 10 with `unit`; what the
    /// entries leave uncovered goes to index 0.
    static int GetIntegerItems(std::span<const int> itemsPercentage, bool unit);
    static int GetFloatItems(std::span<const float> itemsPercentage, bool unit);

    /// Rolls a tier, then a prize within it. Neither the table nor a tier may be empty.
    static const garage::LootBoxDrop::Helper& GetLootBoxPrize(
        std::span<const garage::LootBoxDrop::DropPercentage> prizes);
};

}  // namespace core
