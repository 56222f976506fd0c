#include "vorn/ui/inventory/item_info.h"

#include <fmt/format.h>

#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/text/text_utils.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(InventoryItemInfo);

void InventoryItemInfo::OnBound()
{
    VornInventory = &VornModule::Get<VornInventoryModule>();
}

void InventoryItemInfo::Draw(const VornInventoryItem& item)
{
    Item = item;
    DisplayFields();
    DisplayCustomData();
}

void InventoryItemInfo::DisplayFields()
{
    if (Item.InstanceID.empty()) return;
    SetButtonsPressable(true);
    equipButton.SetActive(Item.IsEquippable && !Item.Equipped);
    unEquipButton.SetActive(Item.Equipped);
    consumeButton.SetActive(Item.IsConsumable);
    countContainer.SetActive(Item.IsConsumable);
    if (Item.IsConsumable) {
        countText.SetLiteral(Item.Count ? fmt::format("{}", *Item.Count) : std::string());
    }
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

void InventoryItemInfo::SetButtonsPressable(bool pressable) const
{
    for (const ui::Button& button : {equipButton, unEquipButton, consumeButton, throwButton})
        button.SetInteractable(pressable);
}

void InventoryItemInfo::Answered(const VornBaseResult& result)
{
    Self().SetActive(false);
    if (!result.IsSuccess && result.Error) PopupViewer().ShowFabError(*result.Error);
}

void InventoryItemInfo::ClickEquip()
{
    SetButtonsPressable(false);
    VornInventory->EquipItem(Item.InstanceID,
                             {this, [this](const VornChangeEquipStateResult& r) { Answered(r); }});
}

void InventoryItemInfo::ClickUnequip()
{
    SetButtonsPressable(false);
    VornInventory->UnEquipItem(
        Item.InstanceID, {this, [this](const VornChangeEquipStateResult& r) { Answered(r); }});
}

void InventoryItemInfo::ClickConsume()
{
    SetButtonsPressable(false);
    VornInventory->ConsumeItem(
        Item.InstanceID, 1,
        {this, [this](const VornConsumeInventoryItemResult& r) { Answered(r); }});
}

void InventoryItemInfo::ClickThowOut()
{
    SetButtonsPressable(false);
    VornInventory->RemoveInventoryItem(
        Item.InstanceID, {this, [this](const VornRemoveItemsResult& r) { Answered(r); }});
}

void InventoryItemInfo::ClickClose()
{
    Self().SetActive(false);
}

}  // namespace vorn
