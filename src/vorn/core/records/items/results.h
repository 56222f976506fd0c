#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/core/records/items/item.h"

namespace vorn {

/// Query of `GetVornItems`.
struct VornGetItemsRequest {
    std::string SpecificCategory;  ///< Empty for all.
    vorn::ItemType ItemType = vorn::ItemType::ITEMS;

    RECORD_FIELDS(SpecificCategory, ItemType)
};

/// A purchase with in-game currency, as a module hands it to its adapter.
struct FabPurchaseRequest {
    std::string ProfileID;
    std::string ItemID;
    std::string StoreID;  ///< Only for a purchase in a store.
    std::string CurrencyCode;
    int CurrencyValue = 0;
    vorn::ItemType ItemType = vorn::ItemType::ITEMS;
    bool CheckLimitation = false;

    RECORD_FIELDS(ProfileID, ItemID, StoreID, CurrencyCode, CurrencyValue, ItemType,
                  CheckLimitation)
};

/// Answer of `GetVornItemByID`: the field of the entry's kind is set.
struct VornGetItemResult : VornBaseResult {
    std::optional<VornItem> Item;
    std::optional<VornItemPack> Pack;
    std::optional<VornLootbox> Lootbox;

    vorn::ItemType ItemType() const
    {
        if (!Item && Pack) return vorn::ItemType::PACKS;
        if (!Item && Lootbox) return vorn::ItemType::LOOT_BOXES;
        return vorn::ItemType::ITEMS;
    }

    DERIVED_RECORD_FIELDS(VornBaseResult, Item, Pack, Lootbox)
};

/// Answer of `FetchAll`.
struct VornFetchAllResult : VornBaseResult {
    std::vector<VornItem> Items;
    std::vector<VornItemPack> Packs;
    std::vector<VornLootbox> Lootboxes;
    VornRecipeContainer Recipes;
    VornItemUpgradesContainer Upgrades;
    std::vector<std::string> ItemsCategories;
    std::vector<std::string> PacksCategories;
    std::vector<std::string> LootboxCategories;

    DERIVED_RECORD_FIELDS(VornBaseResult, Items, Packs, Lootboxes, Recipes, Upgrades,
                          ItemsCategories, PacksCategories, LootboxCategories)
};

/// Answer of `GetVornItems`.
struct VornGetItemsResult : VornBaseResult {
    std::vector<VornItem> Items;
    std::vector<VornItemPack> Packs;
    std::vector<VornLootbox> Lootboxes;

    DERIVED_RECORD_FIELDS(VornBaseResult, Items, Packs, Lootboxes)
};

/// Answer of `GetCategories`.
struct VornGetCategoriesResult : VornBaseResult {
    std::vector<std::string> Categories;

    DERIVED_RECORD_FIELDS(VornBaseResult, Categories)
};

/// Answer of `GrantItem` and related calls.
struct VornGrantItemsResult : VornBaseResult {
    std::string TargetID;  ///< The profile or clan.
    std::vector<VornInventoryItem> GrantedInstances;
    base::OrderedMap<std::string, std::uint32_t>
        GrantedCurrencies;  ///< Currencies that granted packs contained.

    DERIVED_RECORD_FIELDS(VornBaseResult, TargetID, GrantedInstances, GrantedCurrencies)
};

/// Answer of `PurchaseVornItemWithCurrency`.
struct VornPurchaseItemWithCurrencyResult : VornBaseResult {
    std::string ItemID;
    std::vector<VornInventoryItem> PurchasedInstances;
    base::OrderedMap<std::string, std::uint32_t>
        PurchasedCurrencies;  ///< Currencies that a bought pack contained.
    std::string PriceCode;
    int PriceValue = 0;

    DERIVED_RECORD_FIELDS(VornBaseResult, ItemID, PurchasedInstances, PurchasedCurrencies,
                          PriceCode, PriceValue)
};

}  // namespace vorn
