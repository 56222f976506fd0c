/*
 * Fills the details window of one item and runs the actions on it. Draw stores the item, and the
 * display methods then choose the buttons and panels from its flags. Each action turns the buttons
 * off, sends its request and waits for an answer through Requests(), which Draw renews so that
 * answers for an earlier item are dropped. The upgrade button is ruled separately: it stays off
 * until the upgrade panel reports that everything needed is there.
 */
#include "vorn/ui/inventory/item_info.h"

#include <fmt/format.h>

#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/text/text_utils.h"
#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/ui/crafting/dependency_panels.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(InventoryItemInfo);

namespace {

/// The dependency panels read the local caches when the sign-in has filled both of them.
bool DependenciesFromCache()
{
    // Both caches are needed: with only the currency or only the inventory preloaded, the panels
    // are told not to use them.
    const auto& auth = VornScriptable::Get<AuthData>();
    return auth.PreloadCurrency && auth.PreloadInventory;
}

}  // namespace

void InventoryItemInfo::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
    VornCrafting = &VornModule::Get<VornCraftingModule>();
    UpgradeDrawer = upgradeContainer.GetComponentInChildren<ItemUpgradeDrawer>();
    RecipeDrawer = recipeContainer.GetComponentInChildren<RecipeDependencyDrawer>();
    // The panel reports through this event after a Load, and that report is what turns the upgrade
    // button on.
    UpgradeDrawer->OnGetDependency.Add(
        {this, [this](const CraftStateContainer& state) { OnGetUpgadeDependency(state); }});
}

void InventoryItemInfo::Draw(const VornInventoryItem& item)
{
    // What an action on the item shown before would do to the window is dropped.
    Requests().Renew();
    Item = item;
    DisplayFields();
    DisplayCustomData();
}

void InventoryItemInfo::DisplayFields()
{
    // An item without an instance id leaves the fields as they were.
    if (Item.InstanceID.empty()) return;
    // An action on the item shown before may have left these buttons off, and its dropped answer
    // will not turn them on again.
    SetButtonsPressable(true);
    equipButton.SetActive(Item.IsEquippable && !Item.Equipped);
    unEquipButton.SetActive(Item.Equipped);
    consumeButton.SetActive(Item.IsConsumable);
    countContainer.SetActive(Item.IsConsumable);
    if (Item.IsConsumable) {
        // A consumable without a count shows an empty text rather than "0".
        countText.SetLiteral(Item.Count ? fmt::format("{}", *Item.Count) : std::string());
    }
    // At the highest level only the button goes; the level and the upgrade panel stay visible. The
    // button is turned off before DisplayUpgrades, so that a report from the panel is not
    // overwritten.
    upgradeButton.SetActive(Item.IsUpgradable && !Item.IsMaxUpgrade());
    upgradeButton.SetInteractable(false);  // Until the panel finds everything the upgrade takes.
    upgradeLevelContainer.SetActive(Item.IsUpgradable);
    upgradeContainer.SetActive(Item.IsUpgradable);
    recipeContainer.SetActive(Item.IsRecipe);
    if (Item.IsUpgradable) DisplayUpgrades();
    if (Item.IsRecipe) DisplayRecipe();
    itemName.SetLiteral(Item.DisplayName);
    description.SetLiteral(Item.Description);
    const std::string sprite = AvatarUtils::GetSprite(Item);
    icon.SetSprite(sprite.empty() ? SimpleIcon::UnknownSprite : sprite);
}

void InventoryItemInfo::DisplayCustomData()
{
    customData.SetText(Item.IsUpgradable ? TextUtils::GetCurrentUpgradeCustomDataAsReadableText(
                                               Item, customDataTitleColor, customDataValueColor)
                                         : TextUtils::GetCustomDataAsReadableText(
                                               Item, customDataTitleColor, customDataValueColor));
}

void InventoryItemInfo::DisplayUpgrades()
{
    upgradeLevelText.SetLiteral(fmt::format("{}", Item.UpgradeIndex));
    UpgradeDrawer->Load(Item, DependenciesFromCache());
}

void InventoryItemInfo::DisplayRecipe()
{
    // Looked up by item id, whereas the actions on the owned item use its instance id.
    RecipeDrawer->Load(Item.ItemID, DependenciesFromCache());
}

void InventoryItemInfo::OnGetUpgadeDependency(const CraftStateContainer& state) const
{
    // The panel may report after the window has moved on to an item that cannot be upgraded, or to
    // one at its highest level; such a report is ignored.
    if (!Item.IsUpgradable || Item.IsMaxUpgrade()) return;
    upgradeButton.SetInteractable(state.ReadyToGraft());
}

void InventoryItemInfo::SetButtonsPressable(bool pressable) const
{
    // The upgrade button is left out, as its state depends on the panel's report and not only on a
    // waiting action.
    for (const ui::Button& button : {equipButton, unEquipButton, consumeButton, throwButton})
        button.SetInteractable(pressable);
}

void InventoryItemInfo::Answered(const VornBaseResult& result)
{
    Self().SetActive(false);
    // A failure that carries no error closes the window without a message.
    if (!result.IsSuccess && result.Error) PopupViewer().ShowFabError(*result.Error);
}

void InventoryItemInfo::ClickEquip()
{
    SetButtonsPressable(false);
    VornInventory->EquipItem(Item.InstanceID, Requests().Next(this, &InventoryItemInfo::Answered));
}

void InventoryItemInfo::ClickUnequip()
{
    SetButtonsPressable(false);
    VornInventory->UnEquipItem(Item.InstanceID,
                               Requests().Next(this, &InventoryItemInfo::Answered));
}

void InventoryItemInfo::ClickConsume()
{
    SetButtonsPressable(false);
    // Uses up one unit per tap, whatever the count.
    VornInventory->ConsumeItem(Item.InstanceID, 1,
                               Requests().Next(this, &InventoryItemInfo::Answered));
}

void InventoryItemInfo::ClickThowOut()
{
    SetButtonsPressable(false);
    VornInventory->RemoveInventoryItem(Item.InstanceID,
                                       Requests().Next(this, &InventoryItemInfo::Answered));
}

void InventoryItemInfo::ClickUpgrade()
{
    SetButtonsPressable(false);
    // SetButtonsPressable does not cover this button, so it is turned off by itself against a
    // second tap.
    upgradeButton.SetInteractable(false);
    VornCrafting->UpgradeItemToNextLevel(
        Item.InstanceID, Requests().Next([this](const VornUpgradeItemResult& result) {
            if (!result.IsSuccess) {
                // The window stays open after a failed upgrade, so its buttons must come back. The
                // upgrade button is restored by hand, since no new panel load follows that would
                // report.
                SetButtonsPressable(true);
                upgradeButton.SetInteractable(true);
                if (result.Error) PopupViewer().ShowFabError(*result.Error);
                return;
            }
            // Replaced before anything is drawn, as the display methods read Item. DisplayFields
            // then turns the upgrade button off again until the panel reports on the next level.
            Item = result.UpgradedItem;
            DisplayFields();
            DisplayCustomData();
            // Passes false whatever the sign-in preloaded, so this load does not take the next
            // level's needs from the local caches.
            UpgradeDrawer->Load(Item, false);
        }));
}

void InventoryItemInfo::ClickClose()
{
    Self().SetActive(false);
}

}  // namespace vorn
