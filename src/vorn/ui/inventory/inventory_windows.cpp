/*
 * Shows the player's items as grids of slots, the unequipped ones under category tabs and the
 * equipped ones on their own, and keeps both grids current while they are open. An opened grid
 * subscribes to the inventory's events, reads its items into CurrentItems and has its scroller
 * spawn a row for each. The spawn handlers index CurrentItems, so it has to be filled before
 * SpawnItems. Later events edit that vector and, through SlotCache, the slot on screen without
 * another read, except that an equip or unequip reads the list again.
 */
#include "vorn/ui/inventory/inventory_windows.h"

#include <functional>

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/ui/inventory/item_info.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/simple_icon.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(InventorySlot);
REGISTER_COMPONENT(CategoryTab);
REGISTER_COMPONENT(Inventory);
REGISTER_COMPONENT(Equipments);

void ShowItemInfo(const VornInventoryItem& item)
{
    const auto info =
        UIView::ShowWindow<InventoryItemInfo>(VornScriptable::Get<InventoryTemplates>().ItemInfo);
    info->Draw(item);
}

void InventorySlot::Init(const VornInventoryItem& item,
                         base::Callback<const VornInventoryItem&> onClick)
{
    // Stored before the count is drawn, as UpdateCount picks its colour from Item.
    Item = item;
    ClickAction = std::move(onClick);
    const std::string sprite = AvatarUtils::GetSprite(item);
    icon.SetSprite(sprite.empty() ? SimpleIcon::UnknownSprite : sprite);
    if (title) title.SetLiteral(item.DisplayName);
    // An item without a count is treated as 0, which hides the counter's background; a count of 3
    // shows it with "3".
    const int count = item.Count.value_or(0);
    counterBack.SetActive(count != 0);
    UpdateCount(count);
}

void InventorySlot::ClickSlot()
{
    if (ClickAction) ClickAction(Item);
}

void InventorySlot::UpdateCount(int count) const
{
    // The consumable test comes first, so an item that is both consumable and stackable gets the
    // consumable colour.
    if (Item.IsConsumable) {
        counterBack.SetColor(ConsumableColor);
    } else if (Item.IsStackable) {
        counterBack.SetColor(StackableColor);
    }
    counter.SetLiteral(fmt::format("{}", count));
}

namespace {

/// The slot of this item, while it still shows it.
InventorySlot* ShownSlot(const SlotsByInstance& slots, const std::string& instanceID)
{
    // Entries outlive what they describe. If the slot spawned for item A was reused for item B,
    // the entry for A still leads to that slot, but Shown() gives B's id, so a lookup of A returns
    // null and B's cell is left alone.
    const auto found = slots.find(instanceID);
    if (found == slots.end() || !found->second) return nullptr;
    InventorySlot* slot = found->second.Get();
    return slot->Shown().InstanceID == instanceID ? slot : nullptr;
}

// The pointer leads into the vector itself, so it holds only until items is erased from, refilled
// or grown.
VornInventoryItem* Find(std::vector<VornInventoryItem>& items, const std::string& instanceID)
{
    const auto found = std::ranges::find(items, instanceID, &VornInventoryItem::InstanceID);
    return found == items.end() ? nullptr : &*found;
}

/// Keeps a grid's items and slots in step with the inventory's events while `grid` is enabled. An
/// equip or unequip calls `reread`, as it moves an item in or out of the grid.
void FollowInventory(const engine::Component& grid, IVornInventory& inventory, ICrafting& crafting,
                     std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                     const std::function<void()>& reread)
{
    // Takes its own copy of reread. The parameter refers to the caller's temporary, which is gone
    // by the time an event arrives.
    const auto moved = [reread](const VornInventoryItem&) { reread(); };
    inventory.OnItemEquiped.Add({grid.WhileEnabled(), moved});
    inventory.OnItemUnEquiped.Add({grid.WhileEnabled(), moved});
    // This handler and those below hold items and slots by reference, so both must live as long as
    // the subscriptions. The callers pass their own members and subscribe for their own enabled
    // time.
    inventory.OnItemUsageCountChange.Add(
        {grid.WhileEnabled(), [&items, &slots](const ItemUsesCountChange& change) {
             ChangeShownUses(items, slots, change);
         }});
    inventory.OnItemRemoved.Add(
        {grid.WhileEnabled(), [&items, &slots](const std::string& instanceID) {
             RemoveShownItem(items, slots, instanceID);
         }});
    crafting.OnItemUpgraded.Add(
        {grid.WhileEnabled(), [&items, &slots](const VornInventoryItem& item) {
             ReplaceShownItem(items, slots, item);
         }});
}

/// Draws a grid's cell for the item, which opens the item's details.
void DrawSlot(const engine::Object& row, const VornInventoryItem& item, SlotsByInstance& slots)
{
    const auto slot = row.GetComponent<InventorySlot>();
    // An item spawned again replaces its earlier entry, so events reach its newest slot.
    slots[item.InstanceID] = slot;
    slot->Init(item, [](const VornInventoryItem& clicked) { ShowItemInfo(clicked); });
}

}  // namespace

// Drops the record and hides the cell; the other cells are not spawned again. The id must not be a
// reference into items, as the erase would move or destroy that string before the slot is looked
// up.
void RemoveShownItem(std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                     const std::string& instanceID)
{
    std::erase_if(items,
                  [&](const VornInventoryItem& item) { return item.InstanceID == instanceID; });
    if (InventorySlot* slot = ShownSlot(slots, instanceID)) slot->Self().SetActive(false);
}

void ChangeShownUses(std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                     const ItemUsesCountChange& change)
{
    // No uses left means that the item is gone, so its record and cell go too, instead of showing
    // "0".
    if (change.UsesLeft == 0) return RemoveShownItem(items, slots, change.ItemInventoryID);
    VornInventoryItem* record = Find(items, change.ItemInventoryID);
    if (!record) return;
    // The event's item replaces the whole record first and UsesLeft is written over it, so the
    // event's count wins: an item that carries 5 with UsesLeft 4 ends at 4.
    if (change.ChangedItem) *record = *change.ChangedItem;
    record->SetUsageCount(change.UsesLeft);
    if (InventorySlot* slot = ShownSlot(slots, change.ItemInventoryID)) {
        // The item goes in before the count, since UpdateCount reads the slot's item for the
        // colour.
        slot->UpdateItem(*record);
        slot->UpdateCount(change.UsesLeft);
    }
}

void ReplaceShownItem(std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                      const VornInventoryItem& item)
{
    // An item that this grid does not hold is ignored, so an upgrade of an equipped item adds
    // nothing to the unequipped grid.
    VornInventoryItem* record = Find(items, item.InstanceID);
    if (!record) return;
    *record = item;
    // A slot opens the item as it is now, not as it was spawned.
    if (InventorySlot* slot = ShownSlot(slots, item.InstanceID)) slot->UpdateItem(item);
}

void Inventory::OnBound()
{
    Items_ = &VornModule::Get<VornItemsModule>();
    VornInventory = &VornModule::Get<VornInventoryModule>();
    Crafting = &VornModule::Get<VornCraftingModule>();
    Templates = &VornScriptable::Get<InventoryTemplates>();
    // The spawn handlers have to be in place before OnEnable, whose SpawnItems call relies on them
    // to fill the rows.
    categoryScroller->OnSpawn.Add({this, &Inventory::OnCategorySpawned});
    itemsScroller->OnSpawn.Add({this, &Inventory::OnItemSpawn});
}

void Inventory::OnEnable()
{
    // The re-read passes false, so the grid stays visible while the new list is on its way.
    FollowInventory(*this, *VornInventory, *Crafting, CurrentItems, SlotCache,
                    [this] { Read(false); });
    // Nothing here reads items directly: the first tab, switched on as it spawns, starts the first
    // read.
    DisplayCategories();
}

void Inventory::DisplayCategories()
{
    // Tabs from an earlier opening are switched off silently, so that none of them selects a
    // category while the row is rebuilt.
    for (const ui::Toggle& tab : categoryGroup.Toggles())
        tab.SetOnWithoutNotify(false);
    // Complete before the tabs spawn, because each tab takes its name and its share of the width
    // from this list.
    CurrentCategories = {kAllCategories};
    for (const std::string& category : Items_->ItemCategories())
        CurrentCategories.push_back(category);
    categoryScroller->SpawnItems(engine::Template::Load(Templates->CategoryTab),
                                 static_cast<int>(CurrentCategories.size()));
}

void Inventory::OnCategorySpawned(const engine::Object& row, int index)
{
    const auto width = categoryScroller->Self().Get<double>("width");
    // The tabs share the row evenly: with three categories besides "All", a row 600 wide gives
    // each tab 150.
    row.Set("width", width / static_cast<double>(CurrentCategories.size()));
    const auto tab = row.GetComponent<CategoryTab>();
    tab->Toggle().SetGroup(categoryGroup);
    tab->Toggle().SetOnWithoutNotify(false);
    tab->SetTabObject(CurrentCategories[index]);
    tab->SetSelectAction({this, &Inventory::OnCategorySelected});
    // Switched on last and with notification, once the tab has its category and action. That
    // selects "All" and begins the read; any earlier, the action would not be there to run.
    if (index == 0) tab->Toggle().SetOn(true);
}

void Inventory::OnCategorySelected(const std::string& category)
{
    CurrentCategory = category;
    Read(true);
}

void Inventory::Read(bool clearFirst)
{
    // A new category waits for its own items in the grid's place; an equip or unequip keeps the
    // grid as it is until the items come.
    if (clearFirst) {
        itemsScroller->Clear();
        ItemsArea().Loading();
    }
    // Only the category chosen last fills the grid, whichever answer comes last.
    Completion<VornGetInventoryResult> done = Requests().Next(this, &Inventory::OnGetInventory);
    if (CurrentCategory == kAllCategories) {
        VornInventory->GetInventory(std::move(done));
    } else {
        VornInventory->GetInventoryByCategory(CurrentCategory, std::move(done));
    }
}

void Inventory::OnGetInventory(const VornGetInventoryResult& result)
{
    // A failed read returns before CurrentItems changes, so the records of the last good read
    // remain.
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(ItemsArea(), result.Error);
    CurrentItems = result.NonEquippedItems();
    itemsScroller->SpawnItems(engine::Template::Load(Templates->InventorySlot),
                              static_cast<int>(CurrentItems.size()));
}

void Inventory::OnItemSpawn(const engine::Object& row, int index)
{
    DrawSlot(row, CurrentItems[index], SlotCache);
}

void Equipments::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
    Crafting = &VornModule::Get<VornCraftingModule>();
    Templates = &VornScriptable::Get<InventoryTemplates>();
}

void Equipments::OnEnable()
{
    // Added before Display, whose answer spawns the rows that this handler draws.
    itemsScroller->OnSpawn.Add({WhileEnabled(), [this](const engine::Object& row, int index) {
                                    DrawSlot(row, CurrentItems[index], SlotCache);
                                }});
    // An equip or unequip changes which items belong here, so the list is read again, without the
    // loading state.
    FollowInventory(*this, *VornInventory, *Crafting, CurrentItems, SlotCache,
                    [this] { Display(true); });
    Display(false);
}

void Equipments::Display(bool refresh)
{
    const auto area = itemsScroller->Self().As<ui::LoadArea>();
    // Only the first read after opening shows the loading state; a refresh leaves the present
    // cells in place until its answer comes.
    if (!refresh) area.Loading();
    // The answer to the newest read wins: each equip or unequip asks again.
    VornInventory->GetInventory(Requests().Next([this, area](const VornGetInventoryResult& result) {
        if (!result.IsSuccess) return PopupViewer().ShowLoadError(area, result.Error);
        // The result holds the whole inventory, of which only the equipped items are kept, and
        // they are stored before SpawnItems because the handler indexes them.
        CurrentItems = result.EquippedItems();
        itemsScroller->SpawnItems(engine::Template::Load(Templates->InventorySlot),
                                  static_cast<int>(CurrentItems.size()));
    }));
}

}  // namespace vorn
