/*
 * Maps inventory operations onto named server functions, one Execute call per method, with the
 * arguments packed into that function's request. The methods keep no copy of the inventory and
 * don't look at the reply, so cache updates, events and conversion belong to the module that
 * passes the callbacks in.
 */
#include "vorn/economy/inventory/fab_inventory.h"

namespace vorn {

void FabInventory::GetInventory(const std::string& profileID,
                                Completion<FunctionGetInventoryResult> onReply, OnFailed onFailed)
{
    // The request consists of the profile alone; the calls with more arguments put it in inner
    // braces as the leading part and list the rest by position.
    Execute(AzureFunctions::GetProfileInventoryMethod, {profileID}, onReply, onFailed);
}

void FabInventory::GetItemByInventoryID(const std::string& profileID, const std::string& instanceID,
                                        Completion<FunctionGetInventoryItemResult> onReply,
                                        OnFailed onFailed)
{
    Execute(AzureFunctions::GetItemByInventoryIDMethod, {{profileID}, instanceID}, onReply,
            onFailed);
}

void FabInventory::GetLootBoxes(const std::string& profileID, const std::string& packedLootboxIDs,
                                Completion<FunctionGetInventoryResult> onReply, OnFailed onFailed)
{
    // The IDs arrive already packed into one string and are forwarded as they are; packing them
    // again here would change what the server receives.
    Execute(AzureFunctions::GetProfileLootboxesMethod, {{profileID}, packedLootboxIDs}, onReply,
            onFailed);
}

void FabInventory::GetLootBoxesBadge(const std::string& profileID,
                                     const std::string& packedLootboxIDs,
                                     Completion<FunctionBadgeResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetLootboxesBadgeMethod, {{profileID}, packedLootboxIDs}, onReply,
            onFailed);
}

void FabInventory::SetItemEquipState(const std::string& profileID, const std::string& instanceID,
                                     bool state, Completion<FunctionEquipResult> onReply,
                                     OnFailed onFailed)
{
    // One server function covers both directions: true asks to equip, false to unequip.
    Execute(AzureFunctions::SetItemEquipStateMethod, {{profileID}, instanceID, state}, onReply,
            onFailed);
}

void FabInventory::RemokeInventoryItemsFromProfile(
    const std::string& profileID, const std::vector<std::string>& instanceIDs,
    Completion<FunctionRevokeInventoryItemsResult> onReply, OnFailed onFailed)
{
    // The whole list travels in one request, so removing several items takes one call and brings
    // one reply.
    Execute(AzureFunctions::RemoveInventoryItemsFromProfileMethod, {{profileID}, instanceIDs},
            onReply, onFailed);
}

void FabInventory::ConsumeItem(const std::string& profileID, const std::string& instanceID,
                               int count, Completion<FunctionModifyUsesResult> onReply,
                               OnFailed onFailed)
{
    // The count is forwarded unchecked, so a zero or negative value would reach the server as
    // given.
    Execute(AzureFunctions::ConsumeItemMethod, {{profileID}, instanceID, count}, onReply, onFailed);
}

void FabInventory::ModifyItemUsesCount(const std::string& profileID, const std::string& instanceID,
                                       int change, Completion<FunctionModifyUsesResult> onReply,
                                       OnFailed onFailed)
{
    // The change is a signed number passed on as it is; its reply has the same type as that of
    // ConsumeItem.
    Execute(AzureFunctions::ModifyItemUsesMethod, {{profileID}, instanceID, change}, onReply,
            onFailed);
}

void FabInventory::UpdateItemDataByKey(const std::string& profileID, const std::string& instanceID,
                                       const std::string& key, const std::string& value,
                                       Completion<FunctionUpdateItemDataResult> onReply,
                                       OnFailed onFailed)
{
    // Key and value are both strings, as is the instance ID, so swapping them in this list would
    // still compile.
    Execute(AzureFunctions::UpdateInventoryItemDataMethod, {{profileID}, instanceID, key, value},
            onReply, onFailed);
}

void FabInventory::UnlockContainer(const std::string& profileID, const std::string& instanceID,
                                   Completion<FunctionGrantItemsResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::UnlockContainerMethod, {{profileID}, instanceID}, onReply, onFailed);
}

}  // namespace vorn
