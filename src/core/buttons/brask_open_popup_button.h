#pragma once

#include "core/buttons/brask_button.h"
#include "garage/model/loot_box_type.h"

namespace core {

/// Opens the popup that its layout names.
class BraskOpenPopupButton : public BraskButton {
public:
    void OnClick() override;

private:
    ViewNameType popup = ViewNameType::None;
    garage::LootBoxType lootBoxType{};  ///< Whose drops `LootBoxDropInfoPopup` lists.

    SCENE_FIELDS(popup)
    OPTIONAL_SCENE_FIELDS(lootBoxType)
};

}  // namespace core
