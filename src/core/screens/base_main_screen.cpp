#include "core/screens/base_main_screen.h"

#include "core/screens/ui_manager.h"

namespace core {

REGISTER_COMPONENT(BaseMainScreen);

void BaseMainScreen::ChangeScreen(ViewNameType viewToShow)
{
    viewToHide = viewToShow;
    Views().Show(viewToShow);
}

void BaseMainScreen::GoingBack()
{
    Views().Hide(viewToHide);
}

}  // namespace core
