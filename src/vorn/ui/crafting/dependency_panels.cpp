/*
 * Shows what a recipe or an item's next upgrade needs against what the player has.
 * RecipeDependencyDrawer and ItemUpgradeDrawer share one path: Load hides the old needs and asks
 * the crafting module, from its cache or not, the answer is drawn through ItemDependencyDrawer as
 * a list of DependencySlot rows, and OnGetDependency then passes the state to listeners. With
 * resize on, both fit their height to the parts that are switched on.
 */
#include "vorn/ui/crafting/dependency_panels.h"

#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/text/text_utils.h"
#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(DependencySlot);
REGISTER_COMPONENT(ItemDependencyScroller);
REGISTER_COMPONENT(ItemDependencyDrawer);
REGISTER_COMPONENT(RecipeDependencyDrawer);
REGISTER_COMPONENT(ItemUpgradeDrawer);

namespace {

constexpr base::Color kEnough{0, 1, 0, 1};
constexpr base::Color kShort{1, 0, 0, 1};

float Height(const engine::Object& object)
{
    return object.Get<float>("height");
}

}  // namespace

void DependencySlot::Display(const ItemDependencyState& state)
{
    const bool valid = state.IsValid();
    checkMark.SetActive(valid);
    close.SetActive(!valid);
    // A type other than ITEM is looked up among the currency icons.
    icon.SetSprite(state.Type == ItemDependencyType::ITEM
                       ? VornScriptable::Get<ItemsIcons>().GetSprite(state.ID)
                       : VornScriptable::Get<CurrencyIcons>().GetSprite(state.ID));
    needTitle.SetLiteral(std::to_string(state.NeedCount));
    presentTitle.SetLiteral(std::to_string(state.PresentCount));
    presentTitle.SetColor(valid ? kEnough : kShort);
}

void ItemDependencyDrawer::Draw(const CraftStateContainer& dependencyState) const
{
    scroller->Spawn(engine::Template::Load(VornScriptable::Get<CraftTemplates>().DependencySlot),
                    dependencyState.GetDependencyList());
}

void RecipeDependencyDrawer::OnCreate()
{
    crafting = &VornModule::Get<VornCraftingModule>();
    items = &VornModule::Get<VornItemsModule>();
}

void RecipeDependencyDrawer::Load(const std::string& recipeItemID, bool fromCache)
{
    // Both parts go off so that the last recipe does not show while this one is awaited.
    targetContainer.SetActive(false);
    dependencyContainer.SetActive(false);
    // The waiting sign takes the place of the made item's row.
    if (resize) Self().Set("height", Height(targetContainer));
    // Only the recipe loaded last is drawn, and nothing once the panel is off.
    const Completion<VornGetRecipeDependencyStateResult> done =
        Area().Read(Requests(), this, &RecipeDependencyDrawer::OnGetDependencyState);
    if (fromCache) {
        crafting->GetRecipeDependencyStateFromCache(recipeItemID, done);
    } else {
        crafting->GetRecipeDependencyState(recipeItemID, done);
    }
}

void RecipeDependencyDrawer::OnGetDependencyState(const VornGetRecipeDependencyStateResult& result)
{
    // After a failure both parts stay hidden and OnGetDependency is not raised, so the crafting
    // window, which waits for it, keeps its button off.
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(Area(), result.Error);
    Area().Shown();
    DrawRecipe(result.ItemIDToCraft, result.DependencyState);
    OnGetDependency(result.DependencyState);
}

void RecipeDependencyDrawer::DrawRecipe(const std::string& itemID,
                                        const CraftStateContainer& state) const
{
    targetContainer.SetActive(true);
    dependencyContainer.SetActive(!state.IsFreeToCraft());
    // The cache may not hold the item; its ID then stands in for the name, and the description is
    // blank.
    if (const auto made = items->GetFromCache(itemID)) {
        targetIcon.SetSprite(AvatarUtils::GetSprite(*made));
        targetTitle.SetLiteral(made->DisplayName);
        targetDescription.SetLiteral(made->Description);
    } else {
        targetIcon.SetSprite(VornScriptable::Get<ItemsIcons>().GetSprite(itemID));
        targetTitle.SetLiteral(itemID);
        targetDescription.SetLiteral("");
    }
    dependencyDrawer->Draw(state);
    // Last, because the height depends on whether dependencyContainer was switched on above.
    if (resize) CalculateSize();
}

void RecipeDependencyDrawer::CalculateSize() const
{
    // With a target of 120 and needs of 80 the panel is 200 high, or 120 while the needs are
    // hidden.
    float height = Height(targetContainer);
    if (dependencyContainer.ActiveSelf()) height += Height(dependencyContainer);
    Self().Set("height", height);
}

void ItemUpgradeDrawer::OnCreate()
{
    crafting = &VornModule::Get<VornCraftingModule>();
    items = &VornModule::Get<VornItemsModule>();
}

void ItemUpgradeDrawer::Load(const VornInventoryItem& item, bool fromCache)
{
    dependencyContainer.SetActive(false);
    // Names the step to come: an item with UpgradeIndex 2 gets the title for 3.
    upgradeTitle.SetLiteral(
        ItemTXTHandler::GetUpgradeTitle(item.UpgradeIndex + 1, item.IsMaxUpgrade()));
    upgradeData.SetText(TextUtils::GetNextUpgradeCustomDataAsReadableText(
        item, customDataTitleColor, customDataValueColor));
    const Completion<VornGetNextUpgradeStateResult> done =
        Requests().Next(this, &ItemUpgradeDrawer::OnGetDependencyState);
    if (fromCache) {
        crafting->GetItemNextUpgradeStateFromCache(item.InstanceID, done);
    } else {
        crafting->GetItemNextUpgradeState(item.InstanceID, done);
    }
    // Fits the panel without waiting for the answer; DrawDependency fits it again when the needs
    // are known.
    if (resize) CalculateSize();
}

void ItemUpgradeDrawer::OnGetDependencyState(const VornGetNextUpgradeStateResult& result)
{
    // The title and data set by Load stay, since they come from the item and not from this answer.
    if (!result.IsSuccess) {
        PopupViewer().ShowFabError(*result.Error);
        return;
    }
    DrawDependency(result.DependencyState);
    OnGetDependency(result.DependencyState);
}

void ItemUpgradeDrawer::DrawDependency(const std::optional<CraftStateContainer>& state) const
{
    // A success may come without a state: there are then no needs to show, and listeners still get
    // the empty value.
    if (state) {
        dependencyContainer.SetActive(!state->IsFreeToCraft());
        dependencyDrawer->Draw(*state);
    } else {
        dependencyContainer.SetActive(false);
    }
    if (resize) CalculateSize();
}

void ItemUpgradeDrawer::CalculateSize() const
{
    // Set first, so that a sum that includes the text uses the height its present content needs.
    upgradeData.Set("height", upgradeData.Get<float>("implicitHeight"));
    // Starts from the space kept at the bottom: with 20 here, active parts of 100 and 60 and a
    // hidden one of 40, the panel is 180 high.
    float height = resizeBottomOfset;
    for (const engine::Object& part : transformsToCalculateHeight) {
        if (part.ActiveSelf()) height += Height(part);
    }
    Self().Set("height", height);
}

}  // namespace vorn
