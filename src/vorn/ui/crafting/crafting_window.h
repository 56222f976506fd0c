#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/ui/scroll/base_scroller.h"

namespace vorn {

class ICrafting;
class IVornInventory;
class RecipeDependencyDrawer;
struct CraftStateContainer;

/// A place onto which the player may drop a dragged slot.
class IDropContainer {
public:
    virtual void OnDropItem(const engine::Object& dropped) = 0;

protected:
    ~IDropContainer() = default;
};

/// An owned item that the player drags out of its list. Released over a drop container it is
/// handed to it; released anywhere else it goes back to the place from which it was first taken.
class DraggableInventorySlot : public engine::Component {
public:
    /// Raised as a drag begins.
    base::Event<> OnStartDrag;

    void Init(const VornInventoryItem& shown);
    const VornInventoryItem& Item() const { return item; }
    /// Puts the slot under `parent`, at its origin.
    void SetParent(const engine::Object& parent) const;
    void ReturnToInitialPosition() const;

private:
    void OnBound() override;
    void OnUpdate() override;
    void BeginDrag();
    void EndDrag();
    IDropContainer* GetDropContainer() const;

    ui::Image icon;
    ui::Text title;
    engine::Object counterBack;
    ui::Text counter;
    VornInventoryItem item;
    engine::Object lastParent;
    int lastBindIndex = 0;
    bool dragging = false;

    SCENE_FIELDS(icon, title, counterBack, counter)
};

/// The player's recipes, each a slot to drag onto the crafting window's drop area.
class RecipeInventory : public engine::Component {
public:
    void DrawItems();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnItemSpawn(const engine::Object& row, int index);

    engine::Ref<BaseScroller> itemsScroller;
    std::vector<VornInventoryItem> currentItems;
    IVornInventory* inventory = nullptr;
    std::map<std::string, engine::Ref<DraggableInventorySlot>> slotCache;

    SCENE_FIELDS(itemsScroller)
};

/// The crafting window's drop target.
class CraftDropArea : public engine::Component, public IDropContainer {
public:
    base::Event<const engine::Ref<DraggableInventorySlot>&> OnDropSlot;

    void OnDropItem(const engine::Object& dropped) override;
};

/// Crafts an item from a recipe that the player drops on its area: it shows what the recipe
/// makes and needs, and lets the player craft once everything is there.
class CraftingWindow : public engine::Component {
public:
    void LoadRecipe(const VornInventoryItem& recipe) const;
    void UnloadRecipe();
    void OnDropInventoryItem(const engine::Ref<DraggableInventorySlot>& slot);
    void OnCancelCraft();
    void OnGetRecipeDependency(const CraftStateContainer& state) const;
    void CraftItem();
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Stops listening to the placed slot and sends it back to the list.
    void ReturnSlot();

    engine::Ref<CraftDropArea> dropArea;
    engine::Object rootDrop;
    engine::Object dragAndDropNotification;
    engine::Ref<RecipeDependencyDrawer> dependencyDrawer;
    ui::Button craftButton;
    ICrafting* crafting = nullptr;
    engine::Ref<DraggableInventorySlot> droppedSlot;

    SCENE_FIELDS(dropArea, rootDrop, dragAndDropNotification, dependencyDrawer, craftButton)
    SCENE_OPERATIONS(CraftItem, CloseWindow)
};

}  // namespace vorn
