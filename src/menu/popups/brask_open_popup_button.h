#pragma once

#include "core/buttons/brask_button.h"
#include "core/model/view_names.h"
#include "garage/model/loot_box_type.h"

namespace menu {

/// Opens the popup that its layout names.
class BraskOpenPopupButton : public core::BraskButton {
public:
    void OnClick() override;

private:
    core::ViewNameType popup = core::views::None;
    garage::LootBoxType lootBoxType{};  ///< Whose drops `LootBoxDropInfoPopup` lists.

    SCENE_FIELDS(popup)
    OPTIONAL_SCENE_FIELDS(lootBoxType)
};

}  // namespace menu
