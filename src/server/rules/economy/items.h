#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/rules/call.h"
#include "server/store/holdings.h"

namespace server {

using ItemData = base::OrderedMap<std::string, std::string>;

ItemData DataOf(const store::Item& item);
void SetData(store::Item& item, const std::string& key, std::string_view value);
/// Null for an item that the catalog has since dropped.
const services::CatalogEntry* EntryOf(const Call& call, const store::Item& item);
services::ItemInstance ToInstance(const Call& call, const store::Item& item);
std::vector<services::ItemInstance> InventoryOf(const Call& call, std::string_view ownerID);
store::Item RequireOwnedItem(const Call& call, std::string_view ownerID,
                             std::string_view instanceID);
/// An owned item that is not on offer in a chat.
store::Item RequireUsableItem(const Call& call, std::string_view ownerID,
                              std::string_view instanceID);
/// A usable item that may change hands, as the next owner should get it: not equipped.
store::Item RequireTradableItem(const Call& call, std::string_view ownerID,
                                std::string_view instanceID);
/// Gives an owner a new item or another owner's. Returns it, or the stack that it has joined.
store::Item PlaceItem(const Call& call, store::Item item, const std::string& ownerID);
/// Takes uses, or adds them for a negative count. False when the item is used up and gone.
bool SpendUses(const Call& call, store::Item& item, int count);

}  // namespace server
