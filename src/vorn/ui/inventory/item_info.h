#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn {

class IVornInventory;
struct VornBaseResult;

/// The details of one owned item, with the actions that fit it: equip or unequip, use one, and
/// throw it out. Each action closes the window when its answer comes, and a failed one shows the
/// backend's error; the lists behind the window follow the inventory's events.
class InventoryItemInfo : public engine::Component {
public:
    void Draw(const VornInventoryItem& item);
    void DisplayFields();
    void DisplayCustomData();

    void ClickEquip();
    void ClickUnequip();
    void ClickConsume();
    void ClickThowOut();
    void ClickClose();

    VornInventoryItem Item;

private:
    void OnBound() override;
    /// Off while an action waits for its answer, so that a second tap does not repeat it.
    void SetButtonsPressable(bool pressable) const;
    /// Closes the window, and shows the error of a failed answer.
    void Answered(const VornBaseResult& result);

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
    base::Color customDataTitleColor = base::Color::Rgb(0x8A94A6);
    base::Color customDataValueColor = base::Color::Rgb(0xF2F5FA);
    IVornInventory* VornInventory = nullptr;

    SCENE_FIELDS(itemName, description, customData, icon, equipButton, unEquipButton, consumeButton,
                 throwButton, countContainer, countText)
    OPTIONAL_SCENE_FIELDS(customDataTitleColor, customDataValueColor)
    SCENE_OPERATIONS(ClickEquip, ClickUnequip, ClickConsume, ClickThowOut, ClickClose)
};

}  // namespace vorn
