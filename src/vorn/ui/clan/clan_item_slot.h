#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// One item of the clan storage's lists: its icon, name and uses left. A tap hands the item to the
/// row's click action. A row that the scroll moves on draws its new item and keeps its action, so
/// that every item of a long list can be reached.
class ClanItemSlot : public IScrollableItem<VornInventoryItem> {
public:
    void Init(const VornInventoryItem& item, base::Callback<const VornInventoryItem&> onClick);
    void Display(const VornInventoryItem& item) override { Init(item, ClickAction); }
    void ClickSlot() { ClickAction(Item); }
    /// Takes the item's new state without drawing it.
    void UpdateItem(const VornInventoryItem& item) { Item = item; }
    void UpdateCount(int count);
    const VornInventoryItem& GetItem() const { return Item; }

private:
    void OnBound() override { counterColor = counterBack.GetColor(); }

    ui::Image icon;
    ui::Image counterBack;
    base::Color counterColor;  ///< The template's, for items that are neither consumed nor stacked.
    ui::Text counter;
    ui::Text itemName;
    VornInventoryItem Item;
    base::Callback<const VornInventoryItem&> ClickAction;

    SCENE_FIELDS(icon, counterBack, counter)
    OPTIONAL_SCENE_FIELDS(itemName)
    SCENE_OPERATIONS(ClickSlot)
};

/// The pooled list of items of one side of the clan storage.
class ClanItemScroller : public PreloadScroller<VornInventoryItem> {
    float DeltaToPreload() const override { return 0.7f; }
};

}  // namespace vorn
