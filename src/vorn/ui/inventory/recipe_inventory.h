#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/ui/inventory/inventory_windows.h"

namespace vorn {

struct CraftTemplates;

/// A place onto which a dragged slot can be dropped.
class IDropContainer : public engine::Component {
public:
    /// `dropped` is the slot's object, still under the canvas: the container decides where it goes.
    virtual void OnDropItem(const engine::Object& dropped) = 0;
};

/// A slot that can be picked up and dropped onto an IDropContainer. Dropped anywhere else, it goes
/// back to where its first drag began.
class DraggableInventorySlot : public InventorySlot {
public:
    base::Event<> OnStartDrag;

    /// Puts the slot under `parent`, at the parent's origin.
    void SetParent(const engine::Object& parent) const;
    void ReturnToInitialPosition() const;
    /// The drop target under the pointer, if any.
    IDropContainer* GetDropContainer() const;

private:
    void OnBound() override;
    void OnUpdate() override;
    void BeginDrag();
    void EndDrag();

    engine::Object CanvasParent;
    engine::Object LastParent;
    int LastBindIndex = 0;
    bool dragging = false;
};

/// The player's recipes, for the crafting window: each is used by dragging it onto the window's
/// drop area. A recipe used up or thrown out leaves the list.
class RecipeInventory : public engine::Component {
public:
    const std::vector<VornInventoryItem>& Items() const { return CurrentItems; }
    /// Spawns a row for each current recipe again.
    void DrawItems();

private:
    void OnBound() override;
    void OnEnable() override;

    engine::Ref<BaseScroller> itemsScroller;
    std::vector<VornInventoryItem> CurrentItems;
    IVornInventory* VornInventory = nullptr;
    const CraftTemplates* Templates = nullptr;
    SlotsByInstance SlotCache;

    SCENE_FIELDS(itemsScroller)
};

}  // namespace vorn
