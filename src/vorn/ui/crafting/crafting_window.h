#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/ui/inventory/recipe_inventory.h"

namespace vorn {

class ICrafting;
class RecipeDependencyDrawer;
struct CraftStateContainer;
struct VornCraftResult;

/// The crafting window's drop target.
class CraftDropArea : public IDropContainer {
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
    /// The answer about the recipe of `slot`, which may have left the bench since.
    void OnCrafted(const engine::Ref<DraggableInventorySlot>& slot, const VornCraftResult& result);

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
