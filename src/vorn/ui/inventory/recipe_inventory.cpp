/*
 * Lists the player's recipes in slots that can be dragged onto a drop container. The list is read
 * each time it is enabled, and removals and use changes then edit its records and visible slots in
 * place. A dragged slot moves from its list to the window canvas, follows the pointer on each
 * update, and at the end is either handed to the container under it or put back where it was first
 * picked up.
 */
#include "vorn/ui/inventory/recipe_inventory.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {

REGISTER_COMPONENT(DraggableInventorySlot);
REGISTER_COMPONENT(RecipeInventory);

namespace {

// Counts from zero, so the third child gives 2. The item needs a parent.
int SiblingIndex(const engine::Object& item)
{
    const std::vector<engine::Object> siblings = item.Parent().Children();
    return static_cast<int>(std::ranges::find(siblings, item) - siblings.begin());
}

}  // namespace

void DraggableInventorySlot::OnBound()
{
    const ui::Button button = Self().As<ui::Button>();
    button.OnDragBegin().Add({this, [this] { BeginDrag(); }});
    button.OnDragEnd().Add({this, [this] { EndDrag(); }});
}

void DraggableInventorySlot::BeginDrag()
{
    // Remembered at the first drag only and before the slot leaves its parent. A slot taken from
    // index 2, dropped into a container and later dragged out onto nothing therefore returns to
    // index 2 of the original list, not to the container.
    if (!LastParent) {
        LastBindIndex = SiblingIndex(Self());
        LastParent = Self().Parent();
    }
    // Taken at the first drag: a slot can be made before its scene has a canvas for windows.
    if (!CanvasParent) CanvasParent = UIView::RootCanvas();
    Self().SetParent(CanvasParent);
    // Set before the OnUpdate call, which returns at once while no drag is on.
    dragging = true;
    OnUpdate();  // Under the pointer from the first frame, not where the old parent had it.
    OnStartDrag();
}

void DraggableInventorySlot::OnUpdate()
{
    if (!dragging) return;
    // The slot's middle follows the pointer.
    const glm::vec2 pointer = engine::input::PointerPosition();
    // Half the size is taken off because x and y place the slot's corner: with the pointer at 300
    // and a width of 80, x becomes 260.
    Self().Set("x", pointer.x - Self().Get<double>("width") / 2);
    Self().Set("y", pointer.y - Self().Get<double>("height") / 2);
}

void DraggableInventorySlot::EndDrag()
{
    // Cleared first, so that later updates do not pull the slot away from where the target or the
    // return places it.
    dragging = false;
    if (IDropContainer* target = GetDropContainer()) {
        // From here the target decides where the slot goes; it is not sent back to its list.
        target->OnDropItem(Self());
        return;
    }
    ReturnToInitialPosition();
}

IDropContainer* DraggableInventorySlot::GetDropContainer() const
{
    // What lies under the slot, not the slot itself.
    Self().Set("enabled", false);
    const engine::Object under = ui::ItemUnderPointer();
    // Turned on again before any return, or a slot dropped on nothing would stay disabled.
    Self().Set("enabled", true);
    if (!under) return nullptr;
    // Searches up through the parents, so a drop on something inside a container counts as a drop
    // on the container.
    const auto target = under.GetComponentInParent<IDropContainer>();
    return target ? &*target : nullptr;
}

void DraggableInventorySlot::SetParent(const engine::Object& parent) const
{
    // The position is reset after the move, as x and y still hold the pointer's place on the
    // canvas.
    Self().SetParent(parent);
    Self().Set("x", 0.0);
    Self().Set("y", 0.0);
}

void DraggableInventorySlot::ReturnToInitialPosition() const
{
    // A slot that was never dragged has no remembered place and stays where it is.
    if (!LastParent) return;
    SetParent(LastParent);
    // Comes after the move, because the index counts among the children of the original parent.
    Self().SetSiblingIndex(LastBindIndex);
}

void RecipeInventory::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
    Templates = &VornScriptable::Get<CraftTemplates>();
    itemsScroller->OnSpawn.Add({this, [this](const engine::Object& row, int index) {
                                    const VornInventoryItem& item = CurrentItems[index];
                                    const auto slot = row.GetComponent<InventorySlot>();
                                    SlotCache[item.InstanceID] = slot;
                                    // A click on a recipe does nothing here; these slots are meant
                                    // to be dragged.
                                    slot->Init(item, [](const VornInventoryItem&) {});
                                }});
}

void RecipeInventory::OnEnable()
{
    // Tied to the enabled time, so that each opening adds its own handlers without piling them
    // onto those of the last.
    VornInventory->OnItemRemoved.Add({WhileEnabled(), [this](const std::string& instanceID) {
                                          RemoveShownItem(CurrentItems, SlotCache, instanceID);
                                      }});
    VornInventory->OnItemUsageCountChange.Add(
        {WhileEnabled(), [this](const ItemUsesCountChange& change) {
             ChangeShownUses(CurrentItems, SlotCache, change);
         }});
    // The list waits for the recipes in its place, rather than say that the player has none.
    const auto area = itemsScroller->Self().As<ui::LoadArea>();
    VornInventory->GetInventory(
        area.Read(Requests(), [this, area](const VornGetInventoryResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowLoadError(area, result.Error);
            // Only the recipes are kept, and they are stored before DrawItems, as the spawn
            // handler takes each row's item from this list by index.
            CurrentItems = result.RecipeItems();
            DrawItems();
        }));
}

void RecipeInventory::DrawItems()
{
    itemsScroller->SpawnItems(engine::Template::Load(Templates->RecipeSlot),
                              static_cast<int>(CurrentItems.size()));
}

}  // namespace vorn
