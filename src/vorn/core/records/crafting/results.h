#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/crafting/craft_state.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn {

/// Answer of `CraftItemFromRecipe` and `CraftItemFromRecipeTemplate`.
struct VornCraftResult : VornBaseResult {
    VornInventoryItem CraftedItemInstance;
    std::vector<std::string> SpendedInstancesIDs;  ///< Instances used up.
    base::OrderedMap<std::string, std::uint32_t> SpendedCurrencies;
    base::OrderedMap<std::string, std::uint32_t>
        ConsumedItems;  ///< Uses spent, by the id of an instance that is left.

    DERIVED_RECORD_FIELDS(VornBaseResult, CraftedItemInstance, SpendedInstancesIDs,
                          SpendedCurrencies, ConsumedItems)
};

/// Answer of `GetRecipeDependencyState` and `GetRecipeDependencyStateFromCache`.
struct VornGetRecipeDependencyStateResult : VornBaseResult {
    std::string ItemIDToCraft;
    CraftStateContainer DependencyState;  ///< What the recipe needs and what the player has.

    DERIVED_RECORD_FIELDS(VornBaseResult, ItemIDToCraft, DependencyState)
};

/// Answer of `GetItemNextUpgradeState` and `GetItemNextUpgradeStateFromCache`.
struct VornGetNextUpgradeStateResult : VornBaseResult {
    std::string ProfileID;
    std::string ItemID;
    std::string ItemInstanceID;
    bool IsMax = false;  ///< No further upgrade.
    int NextUpgradeIndex = 0;
    int CurrentUpgradeIndex = 0;
    std::optional<VornItemUpgradeState> NextUpgradeState;
    CraftStateContainer DependencyState;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, ItemID, ItemInstanceID, IsMax,
                          NextUpgradeIndex, CurrentUpgradeIndex, NextUpgradeState, DependencyState)
};

/// Answer of `UpgradeItemToNextLevel`.
struct VornUpgradeItemResult : VornBaseResult {
    std::string ProfileID;
    int UpgradedLevelIndex = 0;
    VornInventoryItem UpgradedItem;
    std::vector<std::string> SpendedInstanesIDs;
    base::OrderedMap<std::string, std::uint32_t> SpendedCurrencies;
    base::OrderedMap<std::string, std::uint32_t> ConsumedItems;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, UpgradedLevelIndex, UpgradedItem,
                          SpendedInstanesIDs, SpendedCurrencies, ConsumedItems)
};

}  // namespace vorn
