/*
 * Declares the inventory's server calls as an interface and implements it on the shared executer,
 * so the inventory module depends on the operations and not on how they are sent. The methods take
 * the profile explicitly and answer later through callbacks, never through a return value. Replies
 * carry raw server instances or plain counts; the module converts them and decides whether they
 * concern its cache.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/inventory/functions.h"

namespace vorn {

/// The backend calls of the inventory module.
class IFabInventory {
public:
    // There is no category argument: the reply is the unfiltered inventory, and narrowing it is
    // done by the module afterwards.
    virtual void GetInventory(const std::string& profileID,
                              Completion<FunctionGetInventoryResult> onReply,
                              OnFailed onFailed) = 0;
    virtual void GetItemByInventoryID(const std::string& profileID, const std::string& instanceID,
                                      Completion<FunctionGetInventoryItemResult> onReply,
                                      OnFailed onFailed) = 0;
    // Expects the string built by the module's PackedLootboxIDs, not a single ID; the plain string
    // type can't enforce that. The reply type is the same as for GetInventory, so one conversion
    // and filter serves both.
    virtual void GetLootBoxes(const std::string& profileID, const std::string& packedLootboxIDs,
                              Completion<FunctionGetInventoryResult> onReply,
                              OnFailed onFailed) = 0;
    // Takes the same packed string as GetLootBoxes but replies with a number, which saves
    // transferring the instances when just a badge is drawn.
    virtual void GetLootBoxesBadge(const std::string& profileID,
                                   const std::string& packedLootboxIDs,
                                   Completion<FunctionBadgeResult> onReply, OnFailed onFailed) = 0;
    virtual void SetItemEquipState(const std::string& profileID, const std::string& instanceID,
                                   bool state, Completion<FunctionEquipResult> onReply,
                                   OnFailed onFailed) = 0;
    // The reply names the profile concerned and the instances removed. The module updates its
    // cache from those, not from the list it asked for.
    virtual void RemokeInventoryItemsFromProfile(
        const std::string& profileID, const std::vector<std::string>& instanceIDs,
        Completion<FunctionRevokeInventoryItemsResult> onReply, OnFailed onFailed) = 0;
    // Shares its reply type with ModifyItemUsesCount, which lets the module apply both answers
    // through one method.
    virtual void ConsumeItem(const std::string& profileID, const std::string& instanceID, int count,
                             Completion<FunctionModifyUsesResult> onReply, OnFailed onFailed) = 0;
    virtual void ModifyItemUsesCount(const std::string& profileID, const std::string& instanceID,
                                     int change, Completion<FunctionModifyUsesResult> onReply,
                                     OnFailed onFailed) = 0;
    // Sets one key per call, yet the reply brings the complete instance, so the caller can replace
    // its copy instead of patching it.
    virtual void UpdateItemDataByKey(const std::string& profileID, const std::string& instanceID,
                                     const std::string& key, const std::string& value,
                                     Completion<FunctionUpdateItemDataResult> onReply,
                                     OnFailed onFailed) = 0;
    // The reply can carry items and currencies at once, and the caller has to handle both.
    virtual void UnlockContainer(const std::string& profileID, const std::string& instanceID,
                                 Completion<FunctionGrantItemsResult> onReply,
                                 OnFailed onFailed) = 0;

protected:
    // Protected, so nobody can delete the implementation through the interface; pointers of this
    // type don't own it.
    ~IFabInventory() = default;
};

// Joins the sending machinery of FabExecuter with the interface. The module fetches the instance
// through FabExecuter::Get and keeps just the interface pointer.
class FabInventory : public FabExecuter, public IFabInventory {
public:
    void GetInventory(const std::string& profileID, Completion<FunctionGetInventoryResult> onReply,
                      OnFailed onFailed) override;
    void GetItemByInventoryID(const std::string& profileID, const std::string& instanceID,
                              Completion<FunctionGetInventoryItemResult> onReply,
                              OnFailed onFailed) override;
    void GetLootBoxes(const std::string& profileID, const std::string& packedLootboxIDs,
                      Completion<FunctionGetInventoryResult> onReply, OnFailed onFailed) override;
    void GetLootBoxesBadge(const std::string& profileID, const std::string& packedLootboxIDs,
                           Completion<FunctionBadgeResult> onReply, OnFailed onFailed) override;
    void SetItemEquipState(const std::string& profileID, const std::string& instanceID, bool state,
                           Completion<FunctionEquipResult> onReply, OnFailed onFailed) override;
    void RemokeInventoryItemsFromProfile(const std::string& profileID,
                                         const std::vector<std::string>& instanceIDs,
                                         Completion<FunctionRevokeInventoryItemsResult> onReply,
                                         OnFailed onFailed) override;
    void ConsumeItem(const std::string& profileID, const std::string& instanceID, int count,
                     Completion<FunctionModifyUsesResult> onReply, OnFailed onFailed) override;
    void ModifyItemUsesCount(const std::string& profileID, const std::string& instanceID,
                             int change, Completion<FunctionModifyUsesResult> onReply,
                             OnFailed onFailed) override;
    void UpdateItemDataByKey(const std::string& profileID, const std::string& instanceID,
                             const std::string& key, const std::string& value,
                             Completion<FunctionUpdateItemDataResult> onReply,
                             OnFailed onFailed) override;
    void UnlockContainer(const std::string& profileID, const std::string& instanceID,
                         Completion<FunctionGrantItemsResult> onReply, OnFailed onFailed) override;
};

}  // namespace vorn
