#pragma once

#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/ui/badges/base_badge.h"
#include "vorn/ui/scroll/base_scroller.h"

namespace vorn {

class IVornInventory;
struct CommonTemplates;
struct ItemsIcons;
struct LootboxTemplates;

/// One owned loot box, as a toggle among the others.
class LootBoxSlot : public engine::Component {
public:
    void Configurate(const VornInventoryItem& item, const ui::ToggleGroup& group);
    void SetSelectAction(base::Callback<const VornInventoryItem&> action)
    {
        SelectAction = std::move(action);
    }
    void SetToggleValue(bool on) const { Toggle().SetOn(on); }
    const VornInventoryItem& Box() const { return Box_; }

private:
    void OnBound() override;
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }

    ui::Image icon;
    ui::Text title;  ///< The box's name, where the layout has room for it.
    const ItemsIcons* ItemIcons = nullptr;
    VornInventoryItem Box_;
    base::Callback<const VornInventoryItem&> SelectAction;

    SCENE_FIELDS(icon)
    OPTIONAL_SCENE_FIELDS(title)
};

/// The player's loot boxes: one is chosen, and opening it shows what it held.
class LootBoxWindow : public engine::Component {
public:
    void GetLootBoxes();
    void OpenLootBox();
    void Close() { Self().SetActive(false); }

    const std::vector<VornInventoryItem>& Boxes() const { return CurrentBoxes; }
    const VornInventoryItem* Selected() const { return SelectedBox ? &*SelectedBox : nullptr; }

private:
    void OnBound() override;
    void OnEnable() override;
    void OnLootBoxGetted(const VornGetLootboxesResult& result);
    void OnItemSpawn(const engine::Object& row, int index);
    void OnBoxSelected(const VornInventoryItem& box);
    void OnOpenLootBox(const VornOpenLootboxResult& result);
    ui::LoadArea Area() const { return scroller->Self().As<ui::LoadArea>(); }

    ui::Button openBtn;
    engine::Ref<BaseScroller> scroller;
    ui::ToggleGroup group;
    IVornInventory* VornInventory = nullptr;
    std::vector<VornInventoryItem> CurrentBoxes;
    const LootboxTemplates* Templates = nullptr;
    std::optional<VornInventoryItem> SelectedBox;

    SCENE_FIELDS(openBtn, scroller, group)
    SCENE_OPERATIONS(OpenLootBox, Close)
};

/// What an opened box gave: a tile for each item and for each currency. The tiles are kept and
/// reused by position from one opening to the next.
class LootBoxResult : public engine::Component {
public:
    void Display(const VornOpenLootboxResult& result);
    void Close() { Self().SetActive(false); }

private:
    void OnBound() override;

    engine::Object currencyRoot;
    engine::Object bundleRoot;
    const CommonTemplates* Templates = nullptr;
    std::vector<engine::Object> CurrencyPool;
    std::vector<engine::Object> LootPool;

    SCENE_FIELDS(currencyRoot, bundleRoot)
    SCENE_OPERATIONS(Close)
};

/// How many loot boxes the player owns.
class LootBoxBadge : public BaseBadge {
public:
    void GetLootboxesBadge();

private:
    void OnBound() override;
    void OnEnable() override;

    IVornInventory* VornInventory = nullptr;
};

}  // namespace vorn
