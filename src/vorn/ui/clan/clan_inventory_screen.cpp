/*
 * Shows two item lists and moves a tapped item from one to the other after a yes/no question. The
 * base list reads, draws and asks, while its two subclasses supply the source of the items, the
 * wording and the direction of the transfer. A successful transfer runs UpdateRequest, which the
 * screen binds to its own method in OnCreate, so one move reads both lists again.
 */
#include "vorn/ui/clan/clan_inventory_screen.h"

#include "vorn/core/vorn_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/clan/clan_item_slot.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanItemList);
REGISTER_COMPONENT(ClanInventoryDrawer);
REGISTER_COMPONENT(ProfileInventoryInsideClan);
REGISTER_COMPONENT(ClanInventoryScreen);

void ClanItemList::OnBound()
{
    ClanEconomy = &VornModule::Get<VornClanModule>();
}

void ClanItemList::Load(bool afresh)
{
    LoadInventory(afresh ? scroller->Area().Read(Requests(), this, &ClanItemList::Display)
                         : Requests().Next(this, &ClanItemList::Display));
}

void ClanItemList::Display(const VornGetInventoryResult& result)
{
    // A first load has no rows to fall back on, so its error is shown for the waiting area. A
    // failed reload after a transfer gets a plain error popup and returns before HideAll, which
    // leaves the old rows in place.
    if (!result.IsSuccess && scroller->Area().IsWaiting())
        return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
    const std::vector<VornInventoryItem> items = result.NonEquippedItems();
    scroller->HideAll();
    const auto& rows = scroller->Spawn(rowTemplate, items);
    // Stops at the shorter of the two: with 50 items and 12 rows, 12 slots get the tap action. A
    // slot keeps that action when it displays another item.
    for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
        rows[i].GetComponent<ClanItemSlot>()->Init(items[i], {this, &ClanItemList::OnItemTapped});
    }
}

void ClanItemList::OnItemTapped(const VornInventoryItem& item)
{
    // The reference leads to the slot's own Item, which a redraw overwrites, so the id is copied
    // for an answer that comes after the popup.
    const std::string instanceID = item.InstanceID;
    PopupViewer().ShowYesNoPopup(
        {"Transfer Item",
         TransferQuestion(),
         {this, [this, instanceID] {
              Transfer(instanceID, Requests().Tie(ShowingErrors<VornClanTransferItemResult>(
                                       this, [this](const auto&) { UpdateRequest(); })));
          }}});
}

void ClanInventoryDrawer::OnBound()
{
    // The base call sets ClanEconomy, which the read and the transfer below both use.
    ClanItemList::OnBound();
    Profile = &VornModule::Get<VornProfileModule>();
}

void ClanInventoryDrawer::LoadInventory(Completion<VornGetInventoryResult> done)
{
    ClanEconomy->GetClanInventory(Profile->ClanID(), std::move(done));
}

void ClanInventoryDrawer::Transfer(const std::string& instanceID,
                                   Completion<VornClanTransferItemResult> done)
{
    ClanEconomy->TransferItemFromClanToProfile(instanceID, std::move(done));
}

void ProfileInventoryInsideClan::OnBound()
{
    ClanItemList::OnBound();
    VornInventory = &VornModule::Get<VornInventoryModule>();
}

void ProfileInventoryInsideClan::LoadInventory(Completion<VornGetInventoryResult> done)
{
    VornInventory->GetInventory(std::move(done));
}

void ProfileInventoryInsideClan::Transfer(const std::string& instanceID,
                                          Completion<VornClanTransferItemResult> done)
{
    ClanEconomy->TransferItemFromProfileToClan(instanceID, std::move(done));
}

void ClanInventoryScreen::OnCreate()
{
    profileInventory->UpdateRequest = {this, &ClanInventoryScreen::UpdateRequest};
    clanInventory->UpdateRequest = {this, &ClanInventoryScreen::UpdateRequest};
}

void ClanInventoryScreen::Show()
{
    IClanScreen::Show();
    profileInventory->Load(true);
    clanInventory->Load(true);
}

void ClanInventoryScreen::UpdateRequest()
{
    // The item left one side and entered the other, so neither list is up to date after a move.
    profileInventory->Load(false);
    clanInventory->Load(false);
}

}  // namespace vorn
