#include "core/buttons/brask_open_popup_button.h"

#include "core/screens/ui_manager.h"
#include "garage/loot/loot_box_manager.h"
#include "menu/popups/loot_box_popups.h"

namespace core {

REGISTER_COMPONENT(BraskOpenPopupButton);

void BraskOpenPopupButton::OnClick()
{
    PlayButtonSound();
    if (popup != ViewNameType::LootBoxDropInfoPopup) return Views().Show(popup);
    Views().GetView<menu::LootBoxDropInfoPopup>(popup)->SetData(
        garage::LootBoxManager::Required().GetLootBoxDropPrizes(lootBoxType), lootBoxType);
}

}  // namespace core
