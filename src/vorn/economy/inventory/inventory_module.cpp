/*
 * Runs inventory operations against the backend and keeps the signed-in player's items in a cache
 * keyed by instance ID. A typical reply is converted, applied to the cache if it belongs to the
 * player signed in at that moment, announced through events, and then handed to the callback.
 * Login may fill the cache, reading the player's own inventory rebuilds it, and logout empties it.
 * The methods named Request send nothing: they record changes the server has already made. Init
 * must come first, as it sets the pointers the others use.
 */
#include "vorn/economy/inventory/inventory_module.h"

#include <algorithm>
#include <limits>

#include "vorn/core/config/settings.h"
#include "vorn/core/inventory_conversion.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/fab_inventory.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

// Converts the raw instances and keeps those whose category matches exactly. An empty category
// stands for all of them, which is how GetInventory and GetLootboxes ask for the full list.
std::vector<VornInventoryItem> OfCategory(const std::vector<services::ItemInstance>& instances,
                                          const std::string& category)
{
    auto list = BackendUtils::ToVornInventoryItems(instances);
    if (category.empty()) return list;
    std::erase_if(list, [&](const VornInventoryItem& item) { return item.Category != category; });
    return list;
}

}  // namespace

void VornInventoryModule::Init()
{
    // These pointers are borrowed and are used without a null check by the other methods.
    fabInventory = &FabExecuter::Get<FabInventory>();
    profile = &Get<VornProfileModule>();
    // Asked for first, so that it has read the catalog when this module hears of a sign-in.
    items = &Get<VornItemsModule>();
    Get<VornAuthModule>().OnLoginEvent.Add({this, &VornInventoryModule::OnLoginSuccess});
}

void VornInventoryModule::OnLogout()
{
    // Without this, the next player could read the previous one's items from the cache. No removal
    // events are raised for them.
    inventoryCache.clear();
}

void VornInventoryModule::OnLoginSuccess(const VornLoginResult& login)
{
    // With preloading switched off, login leaves the cache alone, and the FromCache methods show
    // no server inventory until one has been requested.
    if (login.IsSuccess && VornScriptable::Get<AuthData>().PreloadInventory) {
        ParseInventory(login.Result.Preloaded.Inventory);
    }
}

// Rebuilds the cache from a full server list. Clearing first drops items the server no longer
// reports, and storing through UpdateRequest instead of AddRequest keeps a reload from raising
// added events. Of five distinct instances, one from another catalog and one in trading, three end
// up cached.
void VornInventoryModule::ParseInventory(const std::vector<services::ItemInstance>& instances)
{
    inventoryCache.clear();
    for (const services::ItemInstance& instance : instances) {
        if (instance.CatalogID != CatalogKeys::ItemsCatalogID) continue;
        const VornInventoryItem item = BackendUtils::ToVornInventoryItem(instance);
        if (!item.IsInTrading) UpdateRequest(item);
    }
}

void VornInventoryModule::GetInventory(Completion<VornGetInventoryResult> done)
{
    GetInventoryByCategory("", done);
}

void VornInventoryModule::GetInventoryByCategory(const std::string& category,
                                                 Completion<VornGetInventoryResult> done)
{
    GetInventoryByCategoryByProfileID(profile->ProfileID(), category, done);
}

void VornInventoryModule::GetProfileInventoryByProfileID(const std::string& profileID,
                                                         Completion<VornGetInventoryResult> done)
{
    GetInventoryByCategoryByProfileID(profileID, "", done);
}

void VornInventoryModule::GetInventoryByCategoryByProfileID(const std::string& profileID,
                                                            const std::string& category,
                                                            Completion<VornGetInventoryResult> done)
{
    // The category is applied just to the callback's list, so a filtered request still rebuilds
    // the cache in full. If ten items arrive and three match, the callback gets three, while the
    // cache takes all that pass the checks in ParseInventory.
    const auto onReply = [this, profileID, category,
                          done](const FunctionGetInventoryResult& reply) {
        // Tested when the reply arrives, not when the request is sent: the player may have signed
        // out or changed in between, and foreign items must not enter the cache.
        if (profile->IsOwn(profileID)) ParseInventory(reply.Instances);
        // This list doesn't go through the catalog and trading checks of ParseInventory, so it can
        // contain items that the cache lacks.
        Succeed(done, {OfCategory(reply.Instances, category), profileID});
    };
    fabInventory->GetInventory(profileID, {this, onReply}, FailWith(done));
}

void VornInventoryModule::GetItemByInstanceID(const std::string& instanceID,
                                              Completion<VornGetInventoryItemResult> done)
{
    // Just converts the reply. The cache is not refreshed, so a later cache read may still return
    // an older state of this item.
    const auto onReply = [done](const FunctionGetInventoryItemResult& reply) {
        Succeed(done, {.InventoryItem = BackendUtils::ToVornInventoryItem(reply.Instance)});
    };
    fabInventory->GetItemByInventoryID(profile->ProfileID(), instanceID, onReply, FailWith(done));
}

void VornInventoryModule::ModifyUsesCount(const std::string& instanceID, int change,
                                          Completion<VornModifyItemUsesCountResult> done)
{
    // The player's ID is captured at sending time, because the profile may hold another one when
    // the reply comes; ApplyUses compares the two.
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyUsesResult& reply) {
        // ApplyUses runs while this result is being built, so the cache is up to date and the
        // events are raised before the callback is called.
        Succeed(done, {.ProfileID = reply.ProfileID,
                       .InstanceId = reply.ItemInstanceID,
                       .UpdatedItem = ApplyUses(asker, reply),
                       .UpdatedCount = reply.UpdatedUsesCount});
    };
    fabInventory->ModifyItemUsesCount(profile->ProfileID(), instanceID, change, {this, onReply},
                                      FailWith(done));
}

void VornInventoryModule::ConsumeItem(const std::string& instanceID,
                                      Completion<VornConsumeInventoryItemResult> done)
{
    ConsumeItem(instanceID, 1, done);
}

void VornInventoryModule::ConsumeItem(const std::string& instanceID, int count,
                                      Completion<VornConsumeInventoryItemResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyUsesResult& reply) {
        Succeed(done, {.ProfileID = reply.ProfileID,
                       .InstanceId = reply.ItemInstanceID,
                       .ConsumedItem = ApplyUses(asker, reply),
                       .CountLeft = reply.UpdatedUsesCount});
    };
    fabInventory->ConsumeItem(profile->ProfileID(), instanceID, count, {this, onReply},
                              FailWith(done));
}

// Applies the answer of a consume or modify call and returns the item as far as it is known. An
// instance in the reply wins; without one, a count of 0 removes the item, and another count is
// written to the cached entry. With neither an instance nor a cached entry, the result is empty,
// but the usage event is still raised.
std::optional<VornInventoryItem> VornInventoryModule::ApplyUses(
    const std::string& profileID, const FunctionModifyUsesResult& reply)
{
    std::optional<VornInventoryItem> item;
    if (reply.UpdatedInstance) item = BackendUtils::ToVornInventoryItem(*reply.UpdatedInstance);
    // For a player who is no longer the current one, neither cache nor events are touched; the
    // caller still gets what the server sent.
    if (!profile->IsOwn(profileID)) return item;

    const int usesLeft = reply.UpdatedUsesCount;
    if (item) {
        UpdateRequest(*item);
    } else if (usesLeft == 0) {
        // Listeners get two events in this case: the removal raised by RevokeRequest, then the
        // usage change with Removed set and no item.
        RevokeRequest(reply.ItemInstanceID);
    } else if (VornInventoryItem* cached = base::Find(inventoryCache, reply.ItemInstanceID)) {
        // The reply holds the new total, not a difference: with 5 uses cached and 3 in the reply,
        // 3 is stored.
        cached->SetUsageCount(usesLeft);
        item = *cached;
    }
    OnItemUsageCountChange({.ItemInventoryID = reply.ItemInstanceID,
                            .UsesLeft = usesLeft,
                            .Removed = usesLeft == 0,
                            .ChangedItem = item});
    return item;
}

void VornInventoryModule::SetItemDataByKey(const std::string& instanceID, const std::string& key,
                                           const std::string& value,
                                           Completion<VornSetInventoryDataResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionUpdateItemDataResult& reply) {
        const VornInventoryItem item = BackendUtils::ToVornInventoryItem(reply.Instance);
        // The returned instance replaces the cached one whole, not just the changed key. Listeners
        // are not told, as UpdateRequest raises no event.
        if (profile->IsOwn(asker)) UpdateRequest(item);
        Succeed(done, {.InventoryItem = item});
    };
    fabInventory->UpdateItemDataByKey(profile->ProfileID(), instanceID, key, value, {this, onReply},
                                      FailWith(done));
}

void VornInventoryModule::EquipItem(const std::string& instanceID,
                                    Completion<VornChangeEquipStateResult> done)
{
    SetEquipState(instanceID, true, done);
}

void VornInventoryModule::UnEquipItem(const std::string& instanceID,
                                      Completion<VornChangeEquipStateResult> done)
{
    SetEquipState(instanceID, false, done);
}

// Common path of EquipItem and UnEquipItem. The event is chosen by the state that was asked for,
// while IsEquip in the result is the state the server reported.
void VornInventoryModule::SetEquipState(const std::string& instanceID, bool equip,
                                        Completion<VornChangeEquipStateResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(), equip,
                          done](const FunctionEquipResult& reply) {
        const VornInventoryItem item = BackendUtils::ToVornInventoryItem(reply.ItemInstance);
        if (profile->IsOwn(asker)) {
            // The cache is updated before the event, so a listener that reads it finds the new
            // state.
            UpdateRequest(item);
            (equip ? OnItemEquiped : OnItemUnEquiped)(item);
        }
        Succeed(done, {.InventoryItem = item, .IsEquip = reply.IsEquip});
    };
    fabInventory->SetItemEquipState(profile->ProfileID(), instanceID, equip, {this, onReply},
                                    FailWith(done));
}

void VornInventoryModule::RemoveInventoryItem(const std::string& instanceID,
                                              Completion<VornRemoveItemsResult> done)
{
    RemoveInventoryItemFromProfile(profile->ProfileID(), instanceID, done);
}

void VornInventoryModule::RemoveInventoryItems(const std::vector<std::string>& instanceIDs,
                                               Completion<VornRemoveItemsResult> done)
{
    RemoveInventoryItemsFromProfile(profile->ProfileID(), instanceIDs, done);
}

void VornInventoryModule::RemoveInventoryItemFromProfile(const std::string& profileID,
                                                         const std::string& instanceID,
                                                         Completion<VornRemoveItemsResult> done)
{
    RemoveInventoryItemsFromProfile(profileID, {instanceID}, done);
}

void VornInventoryModule::RemoveInventoryItemsFromProfile(
    const std::string& profileID, const std::vector<std::string>& instanceIDs,
    Completion<VornRemoveItemsResult> done)
{
    const auto onReply = [this, profileID, done](const FunctionRevokeInventoryItemsResult& reply) {
        // Ownership is judged by the profile named in the reply, and just the instances listed
        // there are dropped. If three were requested and two are listed, two leave the cache and
        // two removal events follow.
        if (profile->IsOwn(reply.TargetID)) RevokeRequest(reply.RevomedInstanceIDs);
        Succeed(done,
                {.ProfileID = profileID, .RemovedInstanceItemsIDs = reply.RevomedInstanceIDs});
    };
    fabInventory->RemokeInventoryItemsFromProfile(profileID, instanceIDs, {this, onReply},
                                                  FailWith(done));
}

void VornInventoryModule::GetLootboxes(Completion<VornGetLootboxesResult> done)
{
    GetLootboxesByCategory("", done);
}

void VornInventoryModule::GetLootboxesByCategory(const std::string& category,
                                                 Completion<VornGetLootboxesResult> done)
{
    // The server's answer goes straight to the caller; the cache is not updated from it, and
    // GetLootboxesFromCache may differ from it.
    const auto onReply = [category, done](const FunctionGetInventoryResult& reply) {
        Succeed(done, {.Lootboxes = OfCategory(reply.Instances, category)});
    };
    fabInventory->GetLootBoxes(profile->ProfileID(), PackedLootboxIDs(), onReply, FailWith(done));
}

void VornInventoryModule::GetLootboxesBadge(Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabInventory->GetLootBoxesBadge(profile->ProfileID(), PackedLootboxIDs(), onReply,
                                    FailWith(done));
}

// Encodes the item IDs of all lootboxes known to the items module as one compressed JSON string.
// The IDs are collected anew for each request, so they follow that module's current list.
std::string VornInventoryModule::PackedLootboxIDs() const
{
    std::vector<std::string> ids;
    for (const VornLootbox& box : items->AllLootboxes()) {
        ids.push_back(box.ItemID);
    }
    return JsonPlugin::ToJsonCompress(ids);
}

void VornInventoryModule::OpenLootbox(const std::string& instanceID,
                                      Completion<VornOpenLootboxResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(), instanceID,
                          done](const FunctionGrantItemsResult& reply) {
        const LootboxBundle bundle{BackendUtils::ToVornInventoryItems(reply.GrantedInstances),
                                   reply.GrantedCurrencies};
        // The steps are ordered: the box leaves the cache, the opening is announced, then the
        // granted items are cached and announced one by one. A listener of OnLootboxOpen must
        // therefore take the contents from the bundle, as the cache doesn't have them yet.
        if (profile->IsOwn(asker)) {
            ForgetOpenedBox(instanceID);
            OnLootboxOpen(bundle);
            AddRequest(bundle.GrantedItems);
            // ChangeRequest makes the currency module read all balances again, so it is skipped
            // when the box held no currency.
            if (!bundle.Currencies.empty())
                Get<VornCurrencyModule>().ChangeRequest(bundle.Currencies);
        }
        Succeed(done, {.GrantedItems = bundle.GrantedItems, .Currencies = bundle.Currencies});
    };
    fabInventory->UnlockContainer(profile->ProfileID(), instanceID, {this, onReply},
                                  FailWith(done));
}

// Takes one box off a stack, or drops the entry. A count of 3 has one spent and the entry stays; a
// count of 1, or no count at all, fails the comparison and the entry is erased. No removal event
// is raised, since OnLootboxOpen reports the opening.
void VornInventoryModule::ForgetOpenedBox(const std::string& instanceID)
{
    VornInventoryItem* box = base::Find(inventoryCache, instanceID);
    if (box && box->Count > 1) return box->SpendCount(1);
    inventoryCache.erase(instanceID);
}

VornGetInventoryResult VornInventoryModule::GetInventoryFromCache(
    Completion<VornGetInventoryResult> done) const
{
    auto result = Succeeded<VornGetInventoryResult>({{}, profile->ProfileID()});
    for (const auto& [instanceID, item] : inventoryCache) {
        result.VornInstances.push_back(item);
    }
    // The callback runs before this method returns, unlike with the server requests. The items in
    // the result are copies, so changing them leaves the cache as it is.
    done(result);
    return result;
}

// Picks the lootboxes out of the cached inventory instead of asking the server with packed IDs;
// items left out of the cache, such as those in trading at the last reload, are missing here too.
VornGetLootboxesResult VornInventoryModule::GetLootboxesFromCache(
    Completion<VornGetLootboxesResult> done) const
{
    auto result = Succeeded<VornGetLootboxesResult>(
        {.Lootboxes = GetInventoryFromCache(nullptr).Lootboxes()});
    done(result);
    return result;
}

VornBadgeResult VornInventoryModule::GetLootboxesBadgeFromCache(
    Completion<VornBadgeResult> done) const
{
    // Counts cache entries, not units: a single entry with a count of 3 adds 1.
    const int count = static_cast<int>(GetLootboxesFromCache(nullptr).Lootboxes.size());
    auto result = Succeeded<VornBadgeResult>({.Count = count});
    done(result);
    return result;
}

// Returns a copy, or nothing for an unknown ID; to change the cached item, pass the altered copy
// to UpdateRequest.
std::optional<VornInventoryItem> VornInventoryModule::GetInventoryItemFromCache(
    const std::string& instanceID) const
{
    const VornInventoryItem* cached = base::Find(inventoryCache, instanceID);
    return cached ? std::optional(*cached) : std::nullopt;
}

void VornInventoryModule::AddRequest(const VornInventoryItem& item)
{
    // Cached first, so listeners of the events below can already look the item up. Types other
    // than these two are stored without an event.
    UpdateRequest(item);
    if (item.Type == ItemType::ITEMS) OnItemAdded(item);
    if (item.Type == ItemType::LOOT_BOXES) OnLootboxAdded(item);
}

void VornInventoryModule::AddRequest(const std::vector<VornInventoryItem>& added)
{
    // Caching and announcing alternate, so a listener told of the first item can't yet count on
    // finding the later ones in the cache.
    for (const VornInventoryItem& item : added) {
        AddRequest(item);
    }
}

// Adds the item or overwrites the entry with the same instance ID, so a duplicate never yields two
// entries. Silent by design of its callers, which raise the events that fit their case.
void VornInventoryModule::UpdateRequest(const VornInventoryItem& item)
{
    inventoryCache.insert_or_assign(item.InstanceID, item);
}

void VornInventoryModule::UpdateRequest(const std::vector<VornInventoryItem>& updated)
{
    for (const VornInventoryItem& item : updated) {
        UpdateRequest(item);
    }
}

// Erasing an ID that isn't cached does nothing, but the event is raised regardless. The string is
// read again after the erase, so it must not be a reference to the key stored in the cache.
void VornInventoryModule::RevokeRequest(const std::string& instanceID)
{
    inventoryCache.erase(instanceID);
    OnItemRemoved(instanceID);
}

void VornInventoryModule::RevokeRequest(const std::vector<std::string>& instanceIDs)
{
    for (const std::string& instanceID : instanceIDs) {
        RevokeRequest(instanceID);
    }
}

// Spends uses of a cached item without a server call. An unknown ID is ignored, with no event.
void VornInventoryModule::ConsumeSpendRequest(const std::string& instanceID,
                                              std::uint32_t spendCount)
{
    VornInventoryItem* item = base::Find(inventoryCache, instanceID);
    if (!item) return;
    // The cap must come before the cast: with a 32-bit int, 3000000000 becomes 2147483647 instead
    // of a negative number.
    item->SpendCount(
        static_cast<int>(std::min<std::uint32_t>(spendCount, std::numeric_limits<int>::max())));
    // The count is read after spending, and an item without a count is reported with 0 uses left.
    OnItemUsageCountChange(
        {.ItemInventoryID = instanceID, .UsesLeft = item->Count.value_or(0), .ChangedItem = *item});
}

void VornInventoryModule::ConsumeSpendRequest(
    const base::OrderedMap<std::string, std::uint32_t>& spendCounts)
{
    // Each entry is handled on its own, so an unknown ID doesn't stop the rest, and listeners get
    // one event per item found.
    for (const auto& [instanceID, spendCount] : spendCounts) {
        ConsumeSpendRequest(instanceID, spendCount);
    }
}

}  // namespace vorn
