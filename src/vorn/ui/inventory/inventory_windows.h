#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/ui/scroll/base_scroller.h"
#include "vorn/ui/tabs/base_tab.h"

namespace vorn {

class ICrafting;
class IVornInventory;
class IVornItems;
struct InventoryTemplates;

/// The pseudo-category that stands first among the tabs and means every category.
inline constexpr char kAllCategories[] = "All";

/// One owned item in a grid: its picture and, for an item with uses, how many are left.
class InventorySlot : public engine::Component {
public:
    void Init(const VornInventoryItem& item, base::Callback<const VornInventoryItem&> onClick);
    /// Bound to the cell's button.
    void ClickSlot();
    /// Takes the item over without drawing it again.
    void UpdateItem(const VornInventoryItem& changed) { Item = changed; }
    void UpdateCount(int count) const;

    const VornInventoryItem& Shown() const { return Item; }

    /// The counter's background for consumables and for stackable items.
    static constexpr base::Color ConsumableColor = base::Color::Rgb(0x3DDC84);
    static constexpr base::Color StackableColor = base::Color::Rgb(0xFF3B4E);

private:
    ui::Image icon;
    ui::Image counterBack;
    ui::Text counter;
    ui::Text title;  ///< The item's name, where the layout has room for it.
    VornInventoryItem Item;
    base::Callback<const VornInventoryItem&> ClickAction;

    SCENE_FIELDS(icon, counterBack, counter)
    OPTIONAL_SCENE_FIELDS(title)
    SCENE_OPERATIONS(ClickSlot)
};

/// The slot last spawned for each instance id. A grid reuses its slots, so one may show another
/// item by now.
using SlotsByInstance = std::map<std::string, engine::Ref<InventorySlot>>;

/// These keep a grid's items in step with the inventory's events: the item's record changes by
/// its instance id, and its slot is drawn again while it still shows that item, so that a grid
/// spawned again from its items never brings back an item that is gone or as it was.
void RemoveShownItem(std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                     const std::string& instanceID);
void ChangeShownUses(std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                     const ItemUsesCountChange& change);
void ReplaceShownItem(std::vector<VornInventoryItem>& items, const SlotsByInstance& slots,
                      const VornInventoryItem& item);

/// A tab that stands for one item category, or for all of them.
class CategoryTab : public BaseTab<std::string> {};

/// The player's items that are not equipped, in a grid under one tab per category. It reads them
/// from the backend each time it opens and for each chosen category, and follows the inventory's
/// events while it is open.
class Inventory : public engine::Component {
public:
    const std::vector<std::string>& Categories() const { return CurrentCategories; }
    const std::string& Category() const { return CurrentCategory; }
    const std::vector<VornInventoryItem>& Items() const { return CurrentItems; }
    void Close() { Self().SetActive(false); }

private:
    void OnBound() override;
    void OnEnable() override;
    void DisplayCategories();
    void OnCategorySpawned(const engine::Object& row, int index);
    void OnCategorySelected(const std::string& category);
    void Read(bool clearFirst);
    ui::LoadArea ItemsArea() const { return itemsScroller->Self().As<ui::LoadArea>(); }
    void OnGetInventory(const VornGetInventoryResult& result);
    void OnItemSpawn(const engine::Object& row, int index);

    ui::ToggleGroup categoryGroup;
    engine::Ref<BaseScroller> categoryScroller;
    engine::Ref<BaseScroller> itemsScroller;
    std::vector<std::string> CurrentCategories;
    std::vector<VornInventoryItem> CurrentItems;
    std::string CurrentCategory;
    IVornItems* Items_ = nullptr;
    IVornInventory* VornInventory = nullptr;
    ICrafting* Crafting = nullptr;
    const InventoryTemplates* Templates = nullptr;
    SlotsByInstance SlotCache;

    SCENE_FIELDS(categoryGroup, categoryScroller, itemsScroller)
    SCENE_OPERATIONS(Close)
};

/// The player's equipped items; it lists them again after every equip or unequip, and follows
/// what is thrown out, used up or upgraded meanwhile.
class Equipments : public engine::Component {
public:
    const std::vector<VornInventoryItem>& Items() const { return CurrentItems; }

private:
    void OnBound() override;
    void OnEnable() override;
    /// Reads the equipped items; the grid waits for them unless this only refreshes it.
    void Display(bool refresh);

    engine::Ref<BaseScroller> itemsScroller;
    std::vector<VornInventoryItem> CurrentItems;
    IVornInventory* VornInventory = nullptr;
    ICrafting* Crafting = nullptr;
    const InventoryTemplates* Templates = nullptr;
    SlotsByInstance SlotCache;

    SCENE_FIELDS(itemsScroller)
};

/// Opens the details window of an owned item.
void ShowItemInfo(const VornInventoryItem& item);

}  // namespace vorn
