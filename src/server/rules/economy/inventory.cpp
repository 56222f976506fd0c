/*
 * Lists, opens, spends, equips, tags and removes owned items on request. Handlers that change an
 * item first fetch a copy through RequireUsableItem or RequireOwnedItem, which also check the
 * owner, and then store the change with SpendUses, SaveItem or RemoveItem. What comes out of a
 * loot box is handed over by a Grant. GetInventory and RemoveItems work on call.subjectID, the
 * other handlers on the caller.
 */
#include <climits>

#include "server/rules/call.h"
#include "server/rules/economy/grants.h"
#include "server/rules/economy/items.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/inventory/functions.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {
namespace {

namespace keys = vorn::ItemDataKeys;

// Compared with the whole JSON text of an item's data, so keys, quotes and the equipped mark count
// towards it.
constexpr std::size_t kMaxItemDataBytes = 2000;

vorn::FunctionGetInventoryResult GetInventory(const Call& call, const vorn::FunctionBaseRequest&)
{
    return {InventoryOf(call, call.subjectID)};
}

vorn::FunctionGetInventoryItemResult GetItem(const Call& call,
                                             const vorn::FunctionKeyRequest& request)
{
    // Ownership is enough here, so a player can still look at an item that is on offer.
    return {ToInstance(call, RequireOwnedItem(call, call.caller.id, request.Key))};
}

/// The catalog says what is a loot box; the client's list of them is not needed.
vorn::FunctionGetInventoryResult GetLootboxes(const Call& call,
                                              const vorn::FunctionGetLootboxesRequest&)
{
    vorn::FunctionGetInventoryResult result;
    for (const store::Item& item : store::ItemsOf(call.sql, call.caller.id, call.now)) {
        const services::CatalogEntry* entry = EntryOf(call, item);
        // Boxes on offer are left out because OpenLootbox would refuse them.
        if (entry && entry->Container && !item.offeredIn)
            result.Instances.push_back(ToInstance(call, item));
    }
    return result;
}

vorn::FunctionBadgeResult CountLootboxes(const Call& call,
                                         const vorn::FunctionGetLootboxesRequest& request)
{
    // Counts entries of the same list, so the two agree; a stacked box with 3 uses counts as one.
    return {static_cast<int>(GetLootboxes(call, request).Instances.size())};
}

vorn::FunctionGrantItemsResult OpenLootbox(const Call& call,
                                           const vorn::FunctionKeyRequest& request)
{
    store::Item box = RequireUsableItem(call, call.caller.id, request.Key);
    const services::CatalogEntry* entry = EntryOf(call, box);
    Require(entry && entry->Container, ErrorCode::ITEM_NOT_AVAILABLE, "This item cannot be opened");
    // The use is taken before the contents are granted. If the box holds another of its own kind,
    // PlaceItem then finds the reduced stack; in the other order, saving this older copy would
    // overwrite the stack that had just grown.
    SpendUses(call, box, 1);
    Grant grant(call, call.caller.id);
    grant.AddContents(*entry->Container);
    return grant.Result();
}

// A positive count takes uses and a negative one adds them.
vorn::FunctionModifyUsesResult Spend(const Call& call, const std::string& instanceID, int count)
{
    store::Item item = RequireUsableItem(call, call.caller.id, instanceID);
    // SpendUses treats an item without a counter as having one use, so without this check spending
    // 1 would delete a permanent item.
    Require(item.uses.has_value(), ErrorCode::ITEM_NOT_AVAILABLE, "This item cannot be used up");
    // The item is gone at this point, so the reply carries the ids alone.
    if (!SpendUses(call, item, count)) return {call.caller.id, item.id};
    return {call.caller.id, item.id, *item.uses, ToInstance(call, item)};
}

vorn::FunctionModifyUsesResult Consume(const Call& call,
                                       const vorn::FunctionModifyUsesRequest& request)
{
    // Spend would add uses for a negative count, so the client's number goes through
    // PositiveAmount first.
    return Spend(call, request.ItemInstanceID, PositiveAmount(request.ModifyCount));
}

vorn::FunctionModifyUsesResult ModifyUses(const Call& call,
                                          const vorn::FunctionModifyUsesRequest& request)
{
    // Players may lower the uses of their own items, but raising them takes an operator.
    if (request.ModifyCount > 0) RequireOperator(call);
    // The request holds a signed change while Spend expects an amount to take, so +5 becomes -5.
    // INT_MIN has no positive counterpart in an int, so it is raised to -INT_MAX before the sign
    // is turned.
    return Spend(call, request.ItemInstanceID, -std::max(request.ModifyCount, -INT_MAX));
}

vorn::FunctionEquipResult SetEquipState(const Call& call,
                                        const vorn::FunctionEquipStateRequest& request)
{
    store::Item item = RequireUsableItem(call, call.caller.id, request.InventoryItemID);
    const auto& entry = Found(EntryOf(call, item), ErrorCode::ITEM_NOT_FOUND);
    const auto traits =
        vorn::JsonPlugin::FromPackedOrPlain<vorn::VornItemCustomData>(entry.CustomData);
    Require(traits && traits->IsEquippable, ErrorCode::ITEM_NOT_AVAILABLE,
            "This item cannot be equipped");
    // Unequipping stores "false" and keeps the key. Other equipped items are not touched.
    SetData(item, keys::InventoryEquippedKey, request.State ? "true" : "false");
    store::SaveItem(call.sql, item);
    return {call.caller.id, ToInstance(call, item), request.State};
}

vorn::FunctionUpdateItemDataResult SetItemData(const Call& call,
                                               const vorn::FunctionUpdateItemDataRequest& request)
{
    const std::string& key = request.DataKey;
    // The equipped mark belongs to SetEquipState, which checks the catalog first, and the trade
    // mark is derived from offeredIn in ToInstance. A value written here would bypass both.
    Require(key != keys::UpgradeIndexKey && key != keys::InventoryTradeKey &&
                key != keys::InventoryEquippedKey,
            ErrorCode::NOT_ENOUGH_RIGHTS);
    store::Item item = RequireUsableItem(call, call.caller.id, request.InventoryItemID);
    SetData(item, key, request.DataValue);
    // The size is known once the value is in place. The item is still a local copy, so a refusal
    // leaves the stored one as it was.
    RequireValid(!key.empty() && item.data.size() <= kMaxItemDataBytes,
                 "The item has no room for this data");
    store::SaveItem(call.sql, item);
    return {call.caller.id, ToInstance(call, item)};
}

vorn::FunctionRevokeInventoryItemsResult RemoveItems(
    const Call& call, const vorn::FunctionRevokeItemsRequest& request)
{
    vorn::FunctionRevokeInventoryItemsResult result{call.subjectID};
    for (const std::string& id : request.InstanceIDs) {
        // An id sent twice would fail the second time with an item-not-found refusal, as its item
        // has just been removed, so repeats are skipped.
        if (vorn::Contains(result.RevomedInstanceIDs, id)) continue;
        store::RemoveItem(call.sql, RequireOwnedItem(call, call.subjectID, id).id);
        result.RevomedInstanceIDs.push_back(id);
    }
    return result;
}

}  // namespace

void AddInventoryOperations(Operations& operations)
{
    operations.Reads(functions::GetProfileInventoryMethod, GetInventory, Subject::SelfOrOperator);
    operations.Reads(functions::GetItemByInventoryIDMethod, GetItem);
    operations.Reads(functions::GetProfileLootboxesMethod, GetLootboxes);
    operations.Reads(functions::GetLootboxesBadgeMethod, CountLootboxes);
    operations.Writes(functions::UnlockContainerMethod, OpenLootbox);
    operations.Writes(functions::ConsumeItemMethod, Consume);
    operations.Writes(functions::ModifyItemUsesMethod, ModifyUses);
    operations.Writes(functions::SetItemEquipStateMethod, SetEquipState);
    operations.Writes(functions::UpdateInventoryItemDataMethod, SetItemData);
    // SelfOrOperator goes with the use of call.subjectID in RemoveItems; a handler that moves from
    // caller.id to subjectID needs its registration changed too.
    operations.Writes(functions::RemoveInventoryItemsFromProfileMethod, RemoveItems,
                      Subject::SelfOrOperator);
}

}  // namespace server
