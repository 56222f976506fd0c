#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// What crafting or upgrading costs.
struct VornItemDependency {
    base::OrderedMap<std::string, std::uint32_t> CurrencyDependecies;  ///< By currency code.
    base::OrderedMap<std::string, std::uint32_t> ItemsDependencies;    ///< By catalog id.

    bool IsEmpty() const { return CurrencyDependecies.empty() && ItemsDependencies.empty(); }

    RECORD_FIELDS(CurrencyDependecies, ItemsDependencies)
};

/// Turns items and currencies into an item.
struct VornItemRecipe : VornItemDependency, ICustomData<VornRecipeCustomData> {
    std::string ItemIdToGraft;  ///< The item produced.

    DERIVED_RECORD_FIELDS(VornItemDependency, ItemIdToGraft, CustomDataClassName, CustomRawData)
};

/// The cost and the values of one upgrade level.
struct VornItemUpgradeState : VornItemDependency, ICustomData<VornUpgradeItemCustomData> {
    DERIVED_RECORD_FIELDS(VornItemDependency, CustomDataClassName, CustomRawData)
};

/// An item's upgrade levels, in order.
using UpgradeList = std::vector<VornItemUpgradeState>;

/// The recipes, by the id of the item that holds each.
struct VornRecipeContainer {
    base::OrderedMap<std::string, std::shared_ptr<VornItemRecipe>> Recipes;

    bool HasRecipe(const std::string& itemID) const { return Recipes.contains(itemID); }
    std::shared_ptr<VornItemRecipe> GetRecipe(const std::string& itemID) const;
    void AddOrUpdateRecipe(const std::string& itemID, VornItemRecipe recipe);
    void RemoveRecipe(const std::string& itemID) { Recipes.erase(itemID); }
    /// Both items then share one recipe.
    void Duplicate(const std::string& fromItemID, const std::string& toItemID);

    RECORD_FIELDS(Recipes)
};

/// The upgrade levels, by item id.
struct VornItemUpgradesContainer {
    base::OrderedMap<std::string, std::shared_ptr<UpgradeList>> Upgrades;

    bool HasUpgrade(const std::string& itemID) const { return Upgrades.contains(itemID); }
    std::shared_ptr<UpgradeList> GetUpdgrades(const std::string& itemID) const;
    void AddOrUpdateUpgradeInfo(const std::string& itemID, UpgradeList upgradeInfo);
    void RemoveUpgrade(const std::string& itemID);
    /// Both items then share one list.
    void Duplicate(const std::string& fromItemID, const std::string& toItemID);

    RECORD_FIELDS(Upgrades)
};

}  // namespace vorn
