/*
 * Lists the player's loot boxes, opens the selected one and shows what it gave; a badge keeps
 * their count. The window asks for the list when it is enabled and again after each successful
 * opening. Each spawned slot is filled from CurrentBoxes and reports its box when its toggle turns
 * on, which sets SelectedBox and brings up the open button. The result window draws the grants on
 * pooled tiles.
 */
#include "vorn/ui/lootbox/loot_box_windows.h"

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/simple_icon.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(LootBoxSlot);
REGISTER_COMPONENT(LootBoxWindow);
REGISTER_COMPONENT(LootBoxResult);
REGISTER_COMPONENT(LootBoxBadge);

namespace {

/// The pooled tile at `index`, shown again, or a new one made under `root`.
engine::Ref<SimpleIcon> PooledIcon(std::vector<engine::Object>& pool, std::size_t index,
                                   const engine::Object& root, const TemplatePath& tile)
{
    // Callers count up from 0, so a new tile lands exactly at `index`. With 3 tiles pooled and 5
    // needed, 0 to 2 are reused, and 3 and 4 are made.
    if (index < pool.size()) {
        pool[index].SetActive(true);
    } else {
        pool.push_back(engine::Template::Load(tile).Instantiate(root));
    }
    return pool[index].GetComponent<SimpleIcon>();
}

}  // namespace

void LootBoxSlot::OnBound()
{
    ItemIcons = &VornScriptable::Get<ItemsIcons>();
    Toggle().OnValueChanged().Add({this, [this](bool on) {
                                       // Box_ is read when the toggle turns on, so a slot that is
                                       // configured again reports its new box.
                                       if (on && SelectAction) SelectAction(Box_);
                                   }});
}

void LootBoxSlot::Configurate(const VornInventoryItem& item, const ui::ToggleGroup& group)
{
    Box_ = item;
    const std::string sprite = ItemIcons->GetSprite(item.ItemID);
    icon.SetSprite(sprite.empty() ? SimpleIcon::UnknownSprite : sprite);
    if (title) title.SetLiteral(item.DisplayName);
    Toggle().SetGroup(group);
}

void LootBoxWindow::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
    Templates = &VornScriptable::Get<LootboxTemplates>();
    scroller->OnSpawn.Add({this, &LootBoxWindow::OnItemSpawn});
}

void LootBoxWindow::OnEnable()
{
    // An opening that was under way when the window closed is answered to nobody.
    openBtn.SetInteractable(true);
    scroller->Clear();
    // The list waits for the boxes in its place, rather than say that the player has none.
    Area().Loading();
    GetLootBoxes();
}

void LootBoxWindow::GetLootBoxes()
{
    // The button and the selection go together: with no box selected there is nothing to open, and
    // an empty list leaves the button hidden.
    openBtn.SetActive(false);
    SelectedBox.reset();
    // After an opening the boxes left stay up until the list comes again.
    VornInventory->GetLootboxes(Requests().Next(this, &LootBoxWindow::OnLootBoxGetted));
}

void LootBoxWindow::OnLootBoxGetted(const VornGetLootboxesResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(Area(), result.Error);
    // A row kept from the last list may still be on, and turning it on again would then be no
    // change and select nothing. Clearing quietly lets the first row's toggle raise its event.
    for (const ui::Toggle& toggle : group.Toggles())
        toggle.SetOnWithoutNotify(false);
    // Must be set before the spawn below, since OnItemSpawn reads its boxes by index.
    CurrentBoxes = result.Lootboxes;
    scroller->SpawnItems(engine::Template::Load(Templates->LootBoxSlot),
                         static_cast<int>(CurrentBoxes.size()));
}

void LootBoxWindow::OnItemSpawn(const engine::Object& row, int index)
{
    const auto slot = row.GetComponent<LootBoxSlot>();
    slot->Configurate(CurrentBoxes[index], group);
    slot->SetSelectAction({this, &LootBoxWindow::OnBoxSelected});
    // Comes last: the slot needs its box and its action first, as this call selects the first box
    // and so shows the open button.
    if (index == 0) slot->SetToggleValue(true);
}

void LootBoxWindow::OnBoxSelected(const VornInventoryItem& box)
{
    SelectedBox = box;
    openBtn.SetActive(true);
}

void LootBoxWindow::OpenLootBox()
{
    if (!SelectedBox) return;
    // Blocks a second tap while the opening is under way, so one box is not sent twice.
    openBtn.SetInteractable(false);
    VornInventory->OpenLootbox(SelectedBox->InstanceID,
                               Requests().Next(this, &LootBoxWindow::OnOpenLootBox));
}

void LootBoxWindow::OnOpenLootBox(const VornOpenLootboxResult& result)
{
    // Runs before the result is checked, so the player can try again after a failure.
    openBtn.SetInteractable(true);
    if (!result.IsSuccess) {
        if (result.Error) PopupViewer().ShowFabError(*result.Error);
        return;
    }
    // Also drops the selection, so the box just opened cannot be sent again while the new list is
    // on its way.
    GetLootBoxes();
    UIView::ShowWindow<LootBoxResult>(Templates->LootBoxResult)->Display(result);
}

void LootBoxResult::OnBound()
{
    Templates = &VornScriptable::Get<CommonTemplates>();
}

void LootBoxResult::Display(const VornOpenLootboxResult& result)
{
    // Hides the tiles of an earlier result first. After 5 items and then 2, tiles 2 to 4 would
    // otherwise still show old loot.
    for (const engine::Object& tile : CurrencyPool)
        tile.SetActive(false);
    for (const engine::Object& tile : LootPool)
        tile.SetActive(false);
    for (std::size_t i = 0; i < result.GrantedItems.size(); ++i) {
        const auto icon = PooledIcon(LootPool, i, bundleRoot, Templates->SimpleIcon);
        icon->DrawItem(result.GrantedItems[i].ItemID);
        icon->HideValue();
    }
    // Currencies are walked as pairs without an index, so the tile's place is counted apart.
    std::size_t j = 0;
    for (const auto& [code, amount] : result.Currencies) {
        const auto icon = PooledIcon(CurrencyPool, j++, currencyRoot, Templates->SimpleIcon);
        icon->DrawCurrency(code);
        icon->DrawValue(fmt::format("{}", amount));
    }
}

void LootBoxBadge::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
    // Shows the cached count at once, before the answer to the request in OnEnable arrives.
    UpdateCount(VornInventory->GetLootboxesBadgeFromCache(nullptr).Count);
}

void LootBoxBadge::OnEnable()
{
    VornInventory->OnLootboxAdded.Add(
        {WhileEnabled(), [this](const VornInventoryItem&) {
             // An added box is counted from the cache, without a new request; an opened one makes
             // the badge ask again.
             UpdateCount(
                 static_cast<int>(VornInventory->GetLootboxesFromCache(nullptr).Lootboxes.size()));
         }});
    VornInventory->OnLootboxOpen.Add(
        {WhileEnabled(), [this](const LootboxBundle&) { GetLootboxesBadge(); }});
    // Additions and openings are followed only while enabled, so the count is asked for afresh
    // each time.
    GetLootboxesBadge();
}

void LootBoxBadge::GetLootboxesBadge()
{
    VornInventory->GetLootboxesBadge({WhileEnabled(), [this](const VornBadgeResult& result) {
                                          // A failed request shows 0 rather than a count that may
                                          // be out of date.
                                          UpdateCount(result.IsSuccess ? result.Count : 0);
                                      }});
}

}  // namespace vorn
