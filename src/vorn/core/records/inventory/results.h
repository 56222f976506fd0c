#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn {

/// The inventory of a profile or clan, with filtered views of it.
struct VornGetInventoryResult : VornBaseResult {
    std::string TargetID;
    std::vector<VornInventoryItem> VornInstances;

    VornGetInventoryResult() = default;
    VornGetInventoryResult(std::vector<VornInventoryItem> instances, std::string targetID);

    /// Plain items that are not being traded. The six views that follow narrow this one.
    std::vector<VornInventoryItem> AllItems() const;
    std::vector<VornInventoryItem> EquippedItems() const;
    std::vector<VornInventoryItem> NonEquippedItems() const;
    std::vector<VornInventoryItem> EquippableItems() const;
    std::vector<VornInventoryItem> TradableItems() const;
    std::vector<VornInventoryItem> ConsumableItems() const;
    std::vector<VornInventoryItem> RecipeItems() const;

    std::vector<VornInventoryItem> Lootboxes() const;
    std::vector<VornInventoryItem> IsInTradingItems() const;

    DERIVED_RECORD_FIELDS(VornBaseResult, TargetID, VornInstances)
};

/// Raised when the uses of one of the player's items change.
struct ItemUsesCountChange {
    std::string ItemInventoryID;
    int UsesLeft = 0;
    bool Removed = false;
    std::optional<VornInventoryItem> ChangedItem;

    RECORD_FIELDS(ItemInventoryID, UsesLeft, Removed, ChangedItem)
};

/// Raised when a loot box is opened.
struct LootboxBundle {
    std::vector<VornInventoryItem> GrantedItems;
    base::OrderedMap<std::string, std::uint32_t> Currencies;

    RECORD_FIELDS(GrantedItems, Currencies)
};

/// Answer of `GetItemByInstanceID`.
struct VornGetInventoryItemResult : VornBaseResult {
    VornInventoryItem InventoryItem;

    DERIVED_RECORD_FIELDS(VornBaseResult, InventoryItem)
};

/// Answer of `GetLootboxes` and related calls.
struct VornGetLootboxesResult : VornBaseResult {
    std::vector<VornInventoryItem> Lootboxes;

    DERIVED_RECORD_FIELDS(VornBaseResult, Lootboxes)
};

/// Answer of `EquipItem` and `UnEquipItem`.
struct VornChangeEquipStateResult : VornBaseResult {
    VornInventoryItem InventoryItem;  ///< After the change.
    bool IsEquip = false;             ///< The new state.

    DERIVED_RECORD_FIELDS(VornBaseResult, InventoryItem, IsEquip)
};

/// Answer of `ConsumeItem`.
struct VornConsumeInventoryItemResult : VornBaseResult {
    std::string ProfileID;
    std::string InstanceId;
    std::optional<VornInventoryItem>
        ConsumedItem;   ///< The instance after the use, or none when it is gone.
    int CountLeft = 0;  ///< Uses left.

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, InstanceId, ConsumedItem, CountLeft)
};

/// Answer of `ModifyUsesCount`.
struct VornModifyItemUsesCountResult : VornBaseResult {
    std::string ProfileID;
    std::string InstanceId;
    std::optional<VornInventoryItem> UpdatedItem;
    int UpdatedCount = 0;  ///< Uses now.

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, InstanceId, UpdatedItem, UpdatedCount)
};

/// Answer of `RemoveInventoryItem` and related calls.
struct VornRemoveItemsResult : VornBaseResult {
    std::string ProfileID;
    std::vector<std::string> RemovedInstanceItemsIDs;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, RemovedInstanceItemsIDs)
};

/// Answer of `SetItemDataByKey`.
struct VornSetInventoryDataResult : VornBaseResult {
    VornInventoryItem InventoryItem;  ///< With its updated data.

    DERIVED_RECORD_FIELDS(VornBaseResult, InventoryItem)
};

/// Answer of `OpenLootbox`.
struct VornOpenLootboxResult : VornBaseResult {
    std::vector<VornInventoryItem> GrantedItems;
    base::OrderedMap<std::string, std::uint32_t> Currencies;

    DERIVED_RECORD_FIELDS(VornBaseResult, GrantedItems, Currencies)
};

}  // namespace vorn
