/*
 * Runs the crafting bench: a recipe slot dropped on the area is placed, its needs are loaded, and
 * the craft button follows the answer. droppedSlot holds the recipe on the bench and is empty when
 * there is none; OnDropInventoryItem fills it, and UnloadRecipe empties it and resets the panels.
 * A slot leaves the bench by a new drop, by being dragged off, by a successful craft or when the
 * window is switched off.
 */
#include "vorn/ui/crafting/crafting_window.h"

#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/ui/crafting/dependency_panels.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(CraftDropArea);
REGISTER_COMPONENT(CraftingWindow);

namespace {

constexpr char kCraftedTitle[] = "You are successfully craft item";

}  // namespace

void CraftDropArea::OnDropItem(const engine::Object& dropped)
{
    if (const auto slot = dropped.GetComponent<DraggableInventorySlot>()) OnDropSlot(slot);
}

void CraftingWindow::OnStart()
{
    crafting = &VornModule::Get<VornCraftingModule>();
    dropArea->OnDropSlot.Add({this, [this](const engine::Ref<DraggableInventorySlot>& slot) {
                                  OnDropInventoryItem(slot);
                              }});
    dependencyDrawer->OnGetDependency.Add(
        {this, [this](const CraftStateContainer& state) { OnGetRecipeDependency(state); }});
}

void CraftingWindow::OnDestroy()
{
    if (dropArea) dropArea->OnDropSlot.RemoveAllOf(this);
    if (dependencyDrawer) dependencyDrawer->OnGetDependency.RemoveAllOf(this);
}

void CraftingWindow::OnEnable()
{
    UnloadRecipe();
}

void CraftingWindow::OnDisable()
{
    if (droppedSlot) {
        // ReturnSlot must come first: UnloadRecipe empties droppedSlot, and the slot would then
        // stay on the bench.
        ReturnSlot();
        UnloadRecipe();
    }
}

void CraftingWindow::UnloadRecipe()
{
    dragAndDropNotification.SetActive(true);
    dependencyDrawer->Self().SetActive(false);
    craftButton.SetInteractable(false);
    droppedSlot = {};
}

void CraftingWindow::ReturnSlot()
{
    if (!droppedSlot) return;
    // Back in the list, a drag of this slot must not cancel the recipe placed next.
    droppedSlot->OnStartDrag.RemoveAllOf(this);
    droppedSlot->ReturnToInitialPosition();
}

void CraftingWindow::OnDropInventoryItem(const engine::Ref<DraggableInventorySlot>& slot)
{
    if (droppedSlot) {
        ReturnSlot();
        UnloadRecipe();
    }
    droppedSlot = slot;
    slot->SetParent(rootDrop);
    LoadRecipe(slot->Shown());
    slot->OnStartDrag.Add({this, &CraftingWindow::OnCancelCraft});
}

void CraftingWindow::LoadRecipe(const VornInventoryItem& recipe) const
{
    // The drawer is switched on before it loads, since it draws no answer while it is off.
    dependencyDrawer->Self().SetActive(true);
    dragAndDropNotification.SetActive(false);
    // Nothing can be crafted before the server has said what the recipe takes.
    craftButton.SetInteractable(false);
    dependencyDrawer->Load(recipe.ItemID, false);
}

void CraftingWindow::OnCancelCraft()
{
    // The player is already dragging the slot, so it is let go without being sent back as
    // ReturnSlot would do.
    if (droppedSlot) droppedSlot->OnStartDrag.RemoveAllOf(this);
    UnloadRecipe();
}

void CraftingWindow::OnGetRecipeDependency(const CraftStateContainer& state) const
{
    craftButton.SetInteractable(state.ReadyToGraft());
}

void CraftingWindow::CraftItem()
{
    if (!droppedSlot) return;
    // Kept for the answer, since droppedSlot may have changed by then.
    const engine::Ref<DraggableInventorySlot> slot = droppedSlot;
    craftButton.SetInteractable(false);  // Until the answer: a second press would craft again.
    crafting->CraftItemFromRecipe(
        slot->Shown().InstanceID,
        Requests().Next([this, slot](const VornCraftResult& result) { OnCrafted(slot, result); }));
}

void CraftingWindow::OnCrafted(const engine::Ref<DraggableInventorySlot>& slot,
                               const VornCraftResult& result)
{
    // Tells whether the crafted recipe is still on the bench. If A is crafted and B dropped before
    // the answer, droppedSlot is B and placed is false: on success A's slot is switched off, while
    // B and its button are left alone.
    const bool placed = slot && droppedSlot == slot;
    if (!result.IsSuccess) {
        if (placed) craftButton.SetInteractable(true);
        PopupViewer().ShowFabError(*result.Error);
        return;
    }
    if (slot) {
        slot->OnStartDrag.RemoveAllOf(this);
        slot->ReturnToInitialPosition();
        slot->Self().SetActive(false);
    }
    // Another recipe put on the bench meanwhile stays there.
    if (placed) UnloadRecipe();
    PopupViewer().ShowItemPopup(result.CraftedItemInstance.ItemID, kCraftedTitle, {});
}

}  // namespace vorn
