#include "vorn/ui/crafting/crafting_window.h"

#include "engine/host/input.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/ui/crafting/dependency_panels.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(DraggableInventorySlot);
REGISTER_COMPONENT(RecipeInventory);
REGISTER_COMPONENT(CraftDropArea);
REGISTER_COMPONENT(CraftingWindow);

namespace {

constexpr char kCraftedTitle[] = "You are successfully craft item";

}  // namespace

void DraggableInventorySlot::OnBound()
{
    const auto button = Self().As<ui::Button>();
    button.OnDragBegin().Add({this, &DraggableInventorySlot::BeginDrag});
    button.OnDragEnd().Add({this, &DraggableInventorySlot::EndDrag});
}

void DraggableInventorySlot::Init(const VornInventoryItem& shown)
{
    item = shown;
    icon.SetSprite(AvatarUtils::GetSprite(item));
    title.SetLiteral(item.DisplayName);
    const int count = item.Count.value_or(0);
    counterBack.SetActive(count != 0);
    counter.SetLiteral(std::to_string(count));
}

void DraggableInventorySlot::SetParent(const engine::Object& parent) const
{
    Self().SetParent(parent);
    Self().Set("x", 0.0f);
    Self().Set("y", 0.0f);
}

void DraggableInventorySlot::ReturnToInitialPosition() const
{
    if (!lastParent) return;
    SetParent(lastParent);
    Self().SetSiblingIndex(lastBindIndex);
}

void DraggableInventorySlot::BeginDrag()
{
    // Every later return goes to the place of the first drag, in the list.
    if (!lastParent) {
        lastParent = Self().Parent();
        const auto siblings = lastParent.Children();
        lastBindIndex = static_cast<int>(std::ranges::find(siblings, Self()) - siblings.begin());
    }
    Self().SetParent(UIView::RootCanvas());
    Self().SetSiblingIndex(static_cast<int>(UIView::RootCanvas().Children().size()) - 1);
    dragging = true;
    OnUpdate();
    OnStartDrag();
}

void DraggableInventorySlot::OnUpdate()
{
    if (!dragging) return;
    const glm::vec2 pointer = engine::input::PointerPosition();
    Self().Set("x", pointer.x - Self().Get<float>("width") / 2);
    Self().Set("y", pointer.y - Self().Get<float>("height") / 2);
}

void DraggableInventorySlot::EndDrag()
{
    dragging = false;
    if (IDropContainer* container = GetDropContainer()) {
        container->OnDropItem(Self());
    } else {
        ReturnToInitialPosition();
    }
}

IDropContainer* DraggableInventorySlot::GetDropContainer() const
{
    // The slot lies under the pointer itself; let the hit pass through it.
    Self().Set("enabled", false);
    const engine::Object hit = ui::ItemUnderPointer();
    Self().Set("enabled", true);
    for (engine::Object at = hit; at; at = at.Parent()) {
        if (const auto container = at.GetComponent<CraftDropArea>()) return &*container;
    }
    return nullptr;
}

void RecipeInventory::OnCreate()
{
    inventory = &VornModule::Get<VornInventoryModule>();
    itemsScroller->OnSpawn.Add(
        {this, [this](const engine::Object& row, int index) { OnItemSpawn(row, index); }});
}

void RecipeInventory::OnEnable()
{
    inventory->GetInventory({WhileEnabled(), [this](const VornGetInventoryResult& result) {
                                 if (!result.IsSuccess) return;
                                 currentItems = result.RecipeItems();
                                 DrawItems();
                             }});
}

void RecipeInventory::DrawItems()
{
    itemsScroller->SpawnItems(
        engine::Template::Load(VornScriptable::Get<CraftTemplates>().RecipeSlot),
        static_cast<int>(currentItems.size()));
}

void RecipeInventory::OnItemSpawn(const engine::Object& row, int index)
{
    const VornInventoryItem& recipe = currentItems[index];
    const auto slot = row.GetComponent<DraggableInventorySlot>();
    slotCache[recipe.InstanceID] = slot;
    slot->Init(recipe);
}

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
    LoadRecipe(slot->Item());
    slot->OnStartDrag.Add({this, &CraftingWindow::OnCancelCraft});
}

void CraftingWindow::LoadRecipe(const VornInventoryItem& recipe) const
{
    dependencyDrawer->Self().SetActive(true);
    dragAndDropNotification.SetActive(false);
    dependencyDrawer->Load(recipe.ItemID, false);
}

void CraftingWindow::OnCancelCraft()
{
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
    crafting->CraftItemFromRecipe(droppedSlot->Item().InstanceID,
                                  {WhileEnabled(), [this](const VornCraftResult& result) {
                                       if (!result.IsSuccess) {
                                           PopupViewer().ShowFabError(*result.Error);
                                           return;
                                       }
                                       if (droppedSlot) {
                                           const engine::Object used = droppedSlot->Self();
                                           ReturnSlot();
                                           used.SetActive(false);
                                       }
                                       UnloadRecipe();
                                       PopupViewer().ShowItemPopup(
                                           result.CraftedItemInstance.ItemID, kCraftedTitle, {});
                                   }});
}

}  // namespace vorn
