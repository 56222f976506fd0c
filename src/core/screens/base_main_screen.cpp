/*
 * Opens a view from a hub screen and points the top bar's back button at GoingBack, which closes
 * the view remembered last.
 */
#include "core/screens/base_main_screen.h"

#include "core/screens/ui_manager.h"
#include "menu/bars/main_top_bar.h"

namespace core {

REGISTER_COMPONENT(BaseMainScreen);

void BaseMainScreen::ChangeScreen(ViewNameType viewToShow)
{
    viewToHide = viewToShow;
    Views().Show(viewToShow);
    menu::MainTopBar::Get().ChangeTopLeftButtons(true, {this, &BaseMainScreen::GoingBack});
}

void BaseMainScreen::GoingBack()
{
    Views().Hide(viewToHide);
}

}  // namespace core
