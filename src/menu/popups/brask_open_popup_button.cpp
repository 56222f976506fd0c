/*
 * A click either shows the named popup as it is or, for the drop list, hands it the drops of
 * `lootBoxType`.
 */
#include "menu/popups/brask_open_popup_button.h"

#include "core/screens/ui_manager.h"
#include "garage/loot/loot_box_manager.h"
#include "menu/model/views.h"
#include "menu/popups/loot_box_popups.h"

namespace menu {

REGISTER_COMPONENT(BraskOpenPopupButton);

void BraskOpenPopupButton::OnClick()
{
    PlayButtonSound();
    // The drop list takes another path because its `SetData` both fills and shows it.
    if (popup != menu::views::LootBoxDropInfoPopup) return core::Views().Show(popup);
    core::Views().GetView<LootBoxDropInfoPopup>(popup)->SetData(
        garage::LootBoxManager::Required().GetLootBoxDropPrizes(lootBoxType), lootBoxType);
}

}  // namespace menu
