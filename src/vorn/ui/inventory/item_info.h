#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn {

class ICrafting;
class IVornInventory;
class ItemUpgradeDrawer;
class RecipeDependencyDrawer;
struct CraftStateContainer;
struct VornBaseResult;

/// The details of one owned item, with the actions that fit it: equip or unequip, use one, throw
/// it out, and upgrade it to its next level. Each action but the upgrade closes the window when
/// its answer comes, and a failed one shows the backend's error; the lists behind the window
/// follow the inventory's events. An upgraded item stays in the window at its new level.
class InventoryItemInfo : public engine::Component {
public:
    void Draw(const VornInventoryItem& item);
    void DisplayFields();
    void DisplayCustomData();
    void DisplayUpgrades();
    void DisplayRecipe();

    void ClickEquip();
    void ClickUnequip();
    void ClickConsume();
    void ClickThowOut();
    void ClickUpgrade();
    void ClickClose();

    VornInventoryItem Item;

private:
    void OnBound() override;
    /// Off while an action waits for its answer, so that a second tap does not repeat it.
    void SetButtonsPressable(bool pressable) const;
    /// Closes the window, and shows the error of a failed answer.
    void Answered(const VornBaseResult& result);
    /// The upgrade button takes the state of the next level's needs as the upgrade panel reads it.
    void OnGetUpgadeDependency(const CraftStateContainer& state) const;

    ui::Text itemName;
    ui::Text description;
    ui::Text customData;
    ui::Image icon;
    ui::Button equipButton;
    ui::Button unEquipButton;
    ui::Button consumeButton;
    ui::Button throwButton;
    engine::Object countContainer;
    ui::Text countText;
    ui::Button upgradeButton;
    engine::Object upgradeLevelContainer;
    ui::Text upgradeLevelText;
    engine::Object upgradeContainer;
    engine::Object recipeContainer;
    base::Color customDataTitleColor = base::Color::Rgb(0x8A94A6);
    base::Color customDataValueColor = base::Color::Rgb(0xF2F5FA);
    IVornInventory* VornInventory = nullptr;
    ICrafting* VornCrafting = nullptr;
    engine::Ref<ItemUpgradeDrawer> UpgradeDrawer;      ///< The one in upgradeContainer.
    engine::Ref<RecipeDependencyDrawer> RecipeDrawer;  ///< The one in recipeContainer.

    SCENE_FIELDS(itemName, description, customData, icon, equipButton, unEquipButton, consumeButton,
                 throwButton, countContainer, countText, upgradeButton, upgradeLevelContainer,
                 upgradeLevelText, upgradeContainer, recipeContainer)
    OPTIONAL_SCENE_FIELDS(customDataTitleColor, customDataValueColor)
    SCENE_OPERATIONS(ClickEquip, ClickUnequip, ClickConsume, ClickThowOut, ClickUpgrade, ClickClose)
};

}  // namespace vorn
