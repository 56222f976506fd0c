/*
 * Remembers the view opened last in viewToHide, so that GoingBack, given to the top bar as its
 * back action, knows which one to hide.
 */
#include "menu/tabs/base_main_screen.h"

#include "core/screens/ui_manager.h"
#include "menu/bars/main_top_bar.h"

namespace menu {

REGISTER_COMPONENT(BaseMainScreen);

void BaseMainScreen::ChangeScreen(core::ViewNameType viewToShow)
{
    viewToHide = viewToShow;
    core::Views().Show(viewToShow);
    MainTopBar::Get().ChangeTopLeftButtons(true, {this, &BaseMainScreen::GoingBack});
}

void BaseMainScreen::GoingBack()
{
    core::Views().Hide(viewToHide);
}

}  // namespace menu
