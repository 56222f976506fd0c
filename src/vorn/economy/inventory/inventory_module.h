/*
 * Declares access to a player's owned items: an interface that callers use and the module that
 * implements it. Calls to the server hand their result to a completion, while the cached reads
 * answer at once from a map keyed by instance id. Items that other modules had changed on the
 * server enter through the request methods, which exist only on the concrete class; the items
 * module passes bought and granted instances in that way. Listeners learn of changes through the
 * public events.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

// Forward declarations are enough here, since the header uses these types only through pointers
// and references. A source file that calls into them must include their own headers.
class IFabInventory;
class IProfile;
class IVornItems;
struct FunctionModifyUsesResult;
struct VornLoginResult;

/// Owned items. Only the signed-in player's are cached, and a reply that arrives after its player
/// has signed out reaches only the callback. An empty category stands for all.
class IVornInventory {
public:
    // The events are public members of the interface, so a listener can subscribe with nothing
    // more than an IVornInventory.
    base::Event<const ItemUsesCountChange&> OnItemUsageCountChange;
    base::Event<const VornInventoryItem&> OnItemEquiped;
    base::Event<const VornInventoryItem&> OnItemUnEquiped;
    base::Event<const VornInventoryItem&> OnItemAdded;
    base::Event<const std::string&> OnItemRemoved;  ///< Gives the instance id.
    base::Event<const VornInventoryItem&> OnLootboxAdded;
    base::Event<const LootboxBundle&> OnLootboxOpen;

    /// Any read of the player's own inventory rebuilds the cache.
    virtual void GetInventory(Completion<VornGetInventoryResult> done) = 0;
    // Although it asks for one category, this is still a read of the player's own inventory, so it
    // counts among those that rebuild the cache.
    virtual void GetInventoryByCategory(const std::string& category,
                                        Completion<VornGetInventoryResult> done) = 0;
    // Takes the owner's id explicitly. Another player's items go to the callback alone, because
    // the cache holds nothing but the signed-in player's.
    virtual void GetProfileInventoryByProfileID(const std::string& profileID,
                                                Completion<VornGetInventoryResult> done) = 0;
    virtual void GetInventoryByCategoryByProfileID(const std::string& profileID,
                                                   const std::string& category,
                                                   Completion<VornGetInventoryResult> done) = 0;
    // Works on one owned instance, not on a catalog id: two copies of the same catalog entry have
    // different instance ids.
    virtual void GetItemByInstanceID(const std::string& instanceID,
                                     Completion<VornGetInventoryItemResult> done) = 0;

    // The change is signed and relative to the current count, so the caller passes a difference,
    // not the new total.
    virtual void ModifyUsesCount(const std::string& instanceID, int change,
                                 Completion<VornModifyItemUsesCountResult> done) = 0;
    virtual void ConsumeItem(const std::string& instanceID,
                             Completion<VornConsumeInventoryItemResult> done) = 0;
    virtual void ConsumeItem(const std::string& instanceID, int count,
                             Completion<VornConsumeInventoryItemResult> done) = 0;
    // The value travels as text, so structured data has to be serialized by the caller before it
    // is stored under the key.
    virtual void SetItemDataByKey(const std::string& instanceID, const std::string& key,
                                  const std::string& value,
                                  Completion<VornSetInventoryDataResult> done) = 0;
    // Equipping and unequipping complete with the same result type, so one handler can serve both
    // directions.
    virtual void EquipItem(const std::string& instanceID,
                           Completion<VornChangeEquipStateResult> done) = 0;
    virtual void UnEquipItem(const std::string& instanceID,
                             Completion<VornChangeEquipStateResult> done) = 0;

    virtual void RemoveInventoryItem(const std::string& instanceID,
                                     Completion<VornRemoveItemsResult> done) = 0;
    // Takes several ids in one call and reports through a single completion, with the same result
    // type as the removal of one item.
    virtual void RemoveInventoryItems(const std::vector<std::string>& instanceIDs,
                                      Completion<VornRemoveItemsResult> done) = 0;
    // The two FromProfile forms name the owner, so they can address a player other than the
    // signed-in one. The cache concerns such a removal only when that owner is the signed-in
    // player.
    virtual void RemoveInventoryItemFromProfile(const std::string& profileID,
                                                const std::string& instanceID,
                                                Completion<VornRemoveItemsResult> done) = 0;
    virtual void RemoveInventoryItemsFromProfile(const std::string& profileID,
                                                 const std::vector<std::string>& instanceIDs,
                                                 Completion<VornRemoveItemsResult> done) = 0;

    virtual void GetLootboxes(Completion<VornGetLootboxesResult> done) = 0;
    virtual void GetLootboxesByCategory(const std::string& category,
                                        Completion<VornGetLootboxesResult> done) = 0;
    virtual void GetLootboxesBadge(Completion<VornBadgeResult> done) = 0;
    /// The opened box leaves the cache without an event of its own.
    virtual void OpenLootbox(const std::string& instanceID,
                             Completion<VornOpenLootboxResult> done) = 0;

    /// The reads of the cache return their result, and also give it to the callback.
    virtual VornGetInventoryResult GetInventoryFromCache(
        Completion<VornGetInventoryResult> done) const = 0;
    // Results come back by value, so what the caller holds does not change when the cache is
    // rebuilt later.
    virtual VornGetLootboxesResult GetLootboxesFromCache(
        Completion<VornGetLootboxesResult> done) const = 0;
    virtual VornBadgeResult GetLootboxesBadgeFromCache(Completion<VornBadgeResult> done) const = 0;
    // Has no callback, unlike the other cached reads. The optional lets the caller tell an unknown
    // instance id from a real item, so it must be tested before use.
    virtual std::optional<VornInventoryItem> GetInventoryItemFromCache(
        const std::string& instanceID) const = 0;

protected:
    ~IVornInventory() = default;
};

// Joins two roles: VornModule supplies the lifecycle hooks, IVornInventory the calls for users of
// the inventory. Code that has to edit the cache needs this concrete type, which the items module
// gets through Get<VornInventoryModule>().
class VornInventoryModule : public VornModule, public IVornInventory {
public:
    void GetInventory(Completion<VornGetInventoryResult> done) override;
    void GetInventoryByCategory(const std::string& category,
                                Completion<VornGetInventoryResult> done) override;
    void GetProfileInventoryByProfileID(const std::string& profileID,
                                        Completion<VornGetInventoryResult> done) override;
    void GetInventoryByCategoryByProfileID(const std::string& profileID,
                                           const std::string& category,
                                           Completion<VornGetInventoryResult> done) override;
    void GetItemByInstanceID(const std::string& instanceID,
                             Completion<VornGetInventoryItemResult> done) override;

    void ModifyUsesCount(const std::string& instanceID, int change,
                         Completion<VornModifyItemUsesCountResult> done) override;
    void ConsumeItem(const std::string& instanceID,
                     Completion<VornConsumeInventoryItemResult> done) override;
    void ConsumeItem(const std::string& instanceID, int count,
                     Completion<VornConsumeInventoryItemResult> done) override;
    void SetItemDataByKey(const std::string& instanceID, const std::string& key,
                          const std::string& value,
                          Completion<VornSetInventoryDataResult> done) override;
    void EquipItem(const std::string& instanceID,
                   Completion<VornChangeEquipStateResult> done) override;
    void UnEquipItem(const std::string& instanceID,
                     Completion<VornChangeEquipStateResult> done) override;

    void RemoveInventoryItem(const std::string& instanceID,
                             Completion<VornRemoveItemsResult> done) override;
    void RemoveInventoryItems(const std::vector<std::string>& instanceIDs,
                              Completion<VornRemoveItemsResult> done) override;
    void RemoveInventoryItemFromProfile(const std::string& profileID, const std::string& instanceID,
                                        Completion<VornRemoveItemsResult> done) override;
    void RemoveInventoryItemsFromProfile(const std::string& profileID,
                                         const std::vector<std::string>& instanceIDs,
                                         Completion<VornRemoveItemsResult> done) override;

    void GetLootboxes(Completion<VornGetLootboxesResult> done) override;
    void GetLootboxesByCategory(const std::string& category,
                                Completion<VornGetLootboxesResult> done) override;
    void GetLootboxesBadge(Completion<VornBadgeResult> done) override;
    void OpenLootbox(const std::string& instanceID,
                     Completion<VornOpenLootboxResult> done) override;

    VornGetInventoryResult GetInventoryFromCache(
        Completion<VornGetInventoryResult> done) const override;
    VornGetLootboxesResult GetLootboxesFromCache(
        Completion<VornGetLootboxesResult> done) const override;
    VornBadgeResult GetLootboxesBadgeFromCache(Completion<VornBadgeResult> done) const override;
    std::optional<VornInventoryItem> GetInventoryItemFromCache(
        const std::string& instanceID) const override;

    // For the modules that had the server change the player's items: these edit only the cache.
    void AddRequest(const VornInventoryItem& item);
    // None of the request methods takes a profile id, so the caller must first make sure that the
    // items belong to the signed-in player, as the items module does with IsOwn. The list may be
    // empty: a grant that delivered only currencies still calls this.
    void AddRequest(const std::vector<VornInventoryItem>& added);
    void UpdateRequest(const VornInventoryItem& item);
    void UpdateRequest(const std::vector<VornInventoryItem>& updated);
    void RevokeRequest(const std::string& instanceID);
    // Needs only ids, since an entry of the cache is found by its instance id alone.
    void RevokeRequest(const std::vector<std::string>& instanceIDs);
    void ConsumeSpendRequest(const std::string& instanceID, std::uint32_t spendCount);
    // Maps each instance id to the uses spent on it. The counts are unsigned amounts spent, so a
    // caller passes 2 for two uses, not -2 and not the remainder.
    void ConsumeSpendRequest(const base::OrderedMap<std::string, std::uint32_t>& spendCounts);

private:
    // The lifecycle hooks are private here but stay reachable through the virtual functions of
    // VornModule.
    void Init() override;
    void OnLogout() override;
    void OnLoginSuccess(const VornLoginResult& login);
    void ParseInventory(const std::vector<services::ItemInstance>& instances);
    /// Gives the item as it now is, or none when it is gone or unknown.
    std::optional<VornInventoryItem> ApplyUses(const std::string& profileID,
                                               const FunctionModifyUsesResult& reply);
    // Takes the direction as a flag: true equips and false unequips, with the result type that the
    // two public calls share.
    void SetEquipState(const std::string& instanceID, bool equip,
                       Completion<VornChangeEquipStateResult> done);
    std::string PackedLootboxIDs() const;
    // Kept apart from the revoke requests because an opened box must leave the cache without an
    // event.
    void ForgetOpenedBox(const std::string& instanceID);

    // The three pointers start out null and do not own what they point to. Two are const, so this
    // module can read the profile and the catalog but not change them through these.
    IFabInventory* fabInventory = nullptr;
    const IProfile* profile = nullptr;
    const IVornItems* items = nullptr;
    base::OrderedMap<std::string, VornInventoryItem> inventoryCache;  ///< By instance id.
};

}  // namespace vorn
