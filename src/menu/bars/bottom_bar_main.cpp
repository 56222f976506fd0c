/*
 * Switches between the hub's tabs and keeps the buttons, the highlight and the hub's
 * currentMainScreen on the same index. A click hides the old screen, moves the selection and shows
 * the new screen; a swipe uses the middle step alone.
 */
#include "menu/bars/bottom_bar_main.h"

#include "core/buttons/index_buttons.h"
#include "core/screens/ui_manager.h"
#include "menu/hub/main_manager.h"
#include "online/realtime/brask_network_manager.h"

namespace menu {

REGISTER_COMPONENT(BottomBarMain);

void BottomBarMain::OnBound()
{
    for (int i = 0; i < std::ssize(buttonBottomBarMains); ++i) {
        // A button's position in this list is also its index into mainScreenTypes, so both must
        // keep the same order.
        buttonBottomBarMains[i]->SetData(i, {this, &BottomBarMain::OnMainButtonClicked});
    }
}

void BottomBarMain::Init()
{
    MakeButtonsInteractable(true);
    OnMainButtonClicked(Hub().currentMainScreen);
}

void BottomBarMain::Hide()
{
    MakeButtonsInteractable(false);
    ViewComponenet::Hide();
}

void BottomBarMain::OnMainButtonClicked(int index)
{
    if (index == cacheSelectedButton) return;
    const auto& tabs = MainManager::mainScreenTypes;
    // Must run before ChangeSelectedOnSwipe, which overwrites the old index. Before the first
    // selection there is no screen to hide.
    if (cacheSelectedButton != kNone) {
        core::Views().Hide(tabs.at(cacheSelectedButton), ANIMATION_CATEGORY_BUTTON_PRESS,
                           ANIMATION_SCALE);
    }
    ChangeSelectedOnSwipe(index);
    core::Views().Show(tabs.at(index), ANIMATION_CATEGORY_BUTTON_PRESS, ANIMATION_SCALE);
    if (index == MainManager::kOnlineTab) online::Network().ConnectToRealtimeServer();
}

void BottomBarMain::ChangeSelectedOnSwipe(int index)
{
    const bool first = cacheSelectedButton == kNone;
    if (!first) buttonBottomBarMains.at(cacheSelectedButton)->ChangeTextColor(false);
    Hub().currentMainScreen = cacheSelectedButton = index;
    buttonBottomBarMains.at(index)->ChangeTextColor(true);

    // Stops a move still under way, so that two tweens do not drive `place` at once. Going from
    // tab 1 to tab 3 slides it to 3; the first selection jumps there.
    highlightMove.Kill();
    highlightMove = engine::Tween::To(containerSelected, "place", float(index), speedSelected);
    if (first) highlightMove.Complete();
}

void BottomBarMain::MakeButtonsInteractable(bool interactable)
{
    for (const auto& button : buttonBottomBarMains)
        button->MakeInteractable(interactable);
}

}  // namespace menu
