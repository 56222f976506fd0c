/*
 * Holds one owned item as a record: the fields shared with catalog entries, plus the state of this
 * copy. The constructor fills the flags and the upgrade index once from custom and inventory data;
 * they are plain fields and do not follow later changes to InventoryData. Recipes and upgrade
 * levels are looked up through BaseItem, and the upgrade getters return pointers into its list or
 * an empty optional.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/custom_data/custom_data_map.h"
#include "vorn/core/records/items/item.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

/// How an owned item was obtained.
NAMED_ENUM(PurchaseType, PURCHASED, GRANTED);

/// One owned copy of a catalog entry.
struct VornInventoryItem : VornBaseItem {
    std::string InstanceID;
    bool IsEquippable = false;
    bool IsConsumable = false;
    bool IsStackable = false;
    bool IsTradable = false;
    bool IsRecipe = false;
    // Set when the catalog entry has at least one upgrade level. While it is false, the level
    // getters return null.
    bool IsUpgradable = false;
    // True exactly when the instance came with an Expiration.
    bool HasLifeTime = false;
    std::optional<base::DateTime> Expiration;
    std::optional<base::DateTime> PurchaseDate;
    std::optional<int> Count;  ///< Uses left; absent for an item without uses.
    int PurchasePrice = 0;
    std::string PurchaseCurrency;
    PurchaseType PurchaseAction = PurchaseType::PURCHASED;
    // As stored, but never below 0 after construction from an instance. It may lie beyond the last
    // level, so read levels through GetCurrentUpgradeData instead of indexing with it.
    int UpgradeIndex = 0;
    bool Equipped = false;
    bool IsInTrading = false;
    std::shared_ptr<const VornBaseItem> BaseItem;  ///< Null when the catalog lacks the item.
    base::OrderedMap<std::string, std::string> InventoryData;

    VornInventoryItem() = default;
    VornInventoryItem(const services::ItemInstance& instance,
                      std::shared_ptr<const VornBaseItem> baseItem);

    std::shared_ptr<const VornItemRecipe> GetRecipeData() const override;
    std::shared_ptr<const UpgradeList> GetUpgradeList() const override;

    // The reference points into this item, so it must not outlive it, for example when the item
    // sits in a temporary list.
    const base::OrderedMap<std::string, std::string>& GetInventoryData() const
    {
        return InventoryData;
    }
    /// The empty text for a missing key.
    std::string GetInventoryDataByKey(const std::string& key) const;
    /// The JSON under `key` read as T, without the fields of VornItemCustomData.
    template <class T>
    std::optional<CustomDataMap> GetInventoryDataAsDictionary(const std::string& key) const
    {
        const auto data = JsonPlugin::FromJson<T>(GetInventoryDataByKey(key));
        // Text that cannot be read as T gives no dictionary, rather than an empty one.
        if (!data) return std::nullopt;
        return WithoutItemFields(ToDictionary(*data));
    }

    bool IsMaxUpgrade() const;
    const VornItemUpgradeState* GetCurrentUpgradeData() const;
    const VornItemUpgradeState* GetNextUpgradeData() const;
    std::optional<CustomDataMap> GetCurrentUpgradeCustomDataAsDictionary() const;
    std::optional<CustomDataMap> GetNextUpgradeCustomDataAsDictionary() const;

    template <class T>
    std::optional<T> GetCurrentUpgradeCustomData() const
    {
        const auto* level = GetCurrentUpgradeData();
        // Empty both when the item has no level and when the level's data cannot be read as T.
        return level ? level->GetCustomData<T>() : std::nullopt;
    }

    template <class T>
    std::optional<T> GetNextUpgradeCustomData() const
    {
        const auto* level = GetNextUpgradeData();
        // Also empty at the last level, where there is no next one.
        return level ? level->GetCustomData<T>() : std::nullopt;
    }

    // Sets the count even when it was absent, so an item without uses gains one; SpendCount leaves
    // such an item alone.
    void SetUsageCount(int count) { Count = count; }
    /// Does nothing unless at least one use would be left.
    void SpendCount(int count);

    // BaseItem is the only field declared here that is not listed. An item without it has no
    // recipe and no upgrade levels, even if IsUpgradable is true.
    DERIVED_RECORD_FIELDS(VornBaseItem, InstanceID, IsEquippable, IsConsumable, IsStackable,
                          IsTradable, IsRecipe, IsUpgradable, HasLifeTime, Expiration, PurchaseDate,
                          Count, PurchasePrice, PurchaseCurrency, PurchaseAction, UpgradeIndex,
                          Equipped, IsInTrading, InventoryData)
};

}  // namespace vorn
