#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/crafting/craft_state.h"
#include "vorn/core/records/crafting/recipe.h"

namespace vorn {

/// Reply of "GetRecipeDependencyState".
struct FunctionGetRecipeDepencencyState {
    std::string ItemIDToCraft;
    CraftStateContainer DependencyState;

    RECORD_FIELDS(ItemIDToCraft, DependencyState)
};

/// Reply of "CraftItemFromRecipe" and "CraftItemWithoutRecipe".
struct FunctionCraftFromRecipeResult {
    services::ItemInstance CraftedInstance;
    std::vector<std::string> SpendedInstanesIDs;
    base::OrderedMap<std::string, std::uint32_t> SpendedCurrencies;
    base::OrderedMap<std::string, std::uint32_t> ConsumedItems;

    RECORD_FIELDS(CraftedInstance, SpendedInstanesIDs, SpendedCurrencies, ConsumedItems)
};

/// Reply of "GetItemNextUpgradeState".
struct FunctionGetNextUpgradeStateResult {
    std::string ProfileID;
    std::string ItemID;
    std::string InventoryItemID;
    bool IsMax = false;
    int NextUpgradeIndex = 0;
    int CurrentUpgradeIndex = 0;
    std::optional<VornItemUpgradeState> NextUpgradeState;
    CraftStateContainer DependencyState;

    RECORD_FIELDS(ProfileID, ItemID, InventoryItemID, IsMax, NextUpgradeIndex, CurrentUpgradeIndex,
                  NextUpgradeState, DependencyState)
};

/// Reply of "UpgradeItemWithNextState".
struct FunctionUpgradeItemResult {
    std::string ProfileID;
    int UpgradedLevelIndex = 0;
    services::ItemInstance UpgradedItem;
    std::vector<std::string> SpendedInstanesIDs;
    base::OrderedMap<std::string, std::uint32_t> SpendedCurrencies;
    base::OrderedMap<std::string, std::uint32_t> ConsumedItems;

    RECORD_FIELDS(ProfileID, UpgradedLevelIndex, UpgradedItem, SpendedInstanesIDs,
                  SpendedCurrencies, ConsumedItems)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionIDRequest, FunctionGetRecipeDepencencyState>
    GetRecipeDependencyStateMethod{"GetRecipeDependencyState"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionCraftFromRecipeResult>
    CraftItemFromRecipeMethod{"CraftItemFromRecipe"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionCraftFromRecipeResult>
    CraftItemWithoutRecipeMethod{"CraftItemWithoutRecipe"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionGetNextUpgradeStateResult>
    GetItemNextUpgradeStateMethod{"GetItemNextUpgradeState"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionUpgradeItemResult>
    UpgradeItemWithNextStateMethod{"UpgradeItemWithNextState"};

inline constexpr std::tuple kCraftingFunctions{
    GetRecipeDependencyStateMethod, CraftItemFromRecipeMethod, CraftItemWithoutRecipeMethod,
    GetItemNextUpgradeStateMethod, UpgradeItemWithNextStateMethod};

}  // namespace AzureFunctions

}  // namespace vorn
