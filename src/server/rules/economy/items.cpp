/*
 * Finds, checks, converts, places and spends owned items. The three Require functions build on
 * each other: owned, then not on offer, then tradable. They return copies, so a change lasts only
 * once the item is stored. PlaceItem gives an item to an owner, merging it into a stack where it
 * can, and SpendUses changes the use count and deletes the item at zero.
 */
#include "server/rules/economy/items.h"

#include <algorithm>
#include <climits>

#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/saturating.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {

ItemData DataOf(const store::Item& item)
{
    // value() throws when the text does not parse, so item.data must hold valid JSON whenever an
    // item gets here.
    return vorn::JsonPlugin::FromJson<ItemData>(item.data).value();
}

void SetData(store::Item& item, const std::string& key, std::string_view value)
{
    // Changes the passed item alone; the caller has to save it.
    ItemData data = DataOf(item);
    data[key] = value;
    item.data = vorn::JsonPlugin::ToJson(data);
}

const services::CatalogEntry* EntryOf(const Call& call, const store::Item& item)
{
    return call.title.catalog.Find(item.catalogID, item.itemID);
}

services::ItemInstance ToInstance(const Call& call, const store::Item& item)
{
    const services::CatalogEntry* entry = EntryOf(call, item);
    // An item whose catalog entry is gone still shows up, with its item id as its name.
    services::ItemInstance instance{.InstanceID = item.id,
                                    .ItemID = item.itemID,
                                    .CatalogID = item.catalogID,
                                    .DisplayName = entry ? entry->DisplayName : item.itemID,
                                    .ItemClass = entry ? entry->ItemClass : "",
                                    .Expiration = item.expires,
                                    .PurchaseDate = item.obtained,
                                    .RemainingUses = item.uses,
                                    .UnitPrice = item.price,
                                    .UnitCurrency = item.currency,
                                    .Data = DataOf(item)};
    // Set on the reply and not in the stored data, so the mark cannot outlive the offer.
    if (item.offeredIn) instance.Data[vorn::ItemDataKeys::InventoryTradeKey] = "true";
    return instance;
}

std::vector<services::ItemInstance> InventoryOf(const Call& call, std::string_view ownerID)
{
    std::vector<services::ItemInstance> instances;
    for (const store::Item& item : store::ItemsOf(call.sql, ownerID, call.now)) {
        instances.push_back(ToInstance(call, item));
    }
    return instances;
}

store::Item RequireOwnedItem(const Call& call, std::string_view ownerID,
                             std::string_view instanceID)
{
    const auto item = store::FindItem(call.sql, instanceID, call.now);
    // A missing item and someone else's item give the same error, so the reply does not tell which
    // it was.
    Require(item && item->ownerID == ownerID, ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    return *item;
}

store::Item RequireUsableItem(const Call& call, std::string_view ownerID,
                              std::string_view instanceID)
{
    store::Item item = RequireOwnedItem(call, ownerID, instanceID);
    Require(!item.offeredIn, ErrorCode::ITEM_NOT_AVAILABLE, "This item is on offer in a chat");
    return item;
}

store::Item RequireTradableItem(const Call& call, std::string_view ownerID,
                                std::string_view instanceID)
{
    store::Item item = RequireUsableItem(call, ownerID, instanceID);
    const services::CatalogEntry* entry = EntryOf(call, item);
    Require(entry && entry->IsTradable, ErrorCode::ITEM_NOT_AVAILABLE,
            "This item cannot be traded");
    ItemData data = DataOf(item);
    // The mark is taken off the returned copy; the stored item stays equipped until the caller
    // saves this one.
    data.erase(vorn::ItemDataKeys::InventoryEquippedKey);
    item.data = vorn::JsonPlugin::ToJson(data);
    return item;
}

store::Item PlaceItem(const Call& call, store::Item item, const std::string& ownerID)
{
    item.ownerID = ownerID;
    item.offeredIn.reset();
    const services::CatalogEntry* entry = EntryOf(call, item);
    // An item that expires is kept apart, since one stack could not hold two end dates.
    if (entry && entry->IsStackable && item.uses && !item.expires) {
        for (store::Item& stack : store::CopiesOf(call.sql, ownerID, item.itemID, call.now)) {
            // An item may come back to the owner it is already stored under. Merging it with
            // itself would double its uses.
            if (stack.id == item.id || stack.catalogID != item.catalogID) continue;
            if (!stack.uses || stack.expires || stack.offeredIn) continue;
            // An item that changes hands may have a stored record of its own, which must go now
            // that its uses move to the stack. With 3 uses joining 5, the stack has 8 and keeps
            // its own id, price and date.
            store::RemoveItem(call.sql, item.id);
            stack.uses = vorn::SaturatingAdd(*stack.uses, *item.uses);
            item = std::move(stack);
            // item is now the stack itself, so going on would merge it into the next match.
            break;
        }
    }
    store::SaveItem(call.sql, item);
    return item;
}

bool SpendUses(const Call& call, store::Item& item, int count)
{
    // The sum is made in 64 bits because a count of -INT_MAX on top of 10 uses would overflow an
    // int. An item without a counter counts as one use.
    const std::int64_t left = std::int64_t{item.uses.value_or(1)} - count;
    Require(left >= 0, ErrorCode::ITEM_NOT_AVAILABLE, "The item has too few uses left");
    if (left == 0) {
        // item.uses keeps its old value here, so callers must not read it after false.
        store::RemoveItem(call.sql, item.id);
        return false;
    }
    item.uses = static_cast<int>(std::min<std::int64_t>(left, INT_MAX));
    store::SaveItem(call.sql, item);
    return true;
}

}  // namespace server
