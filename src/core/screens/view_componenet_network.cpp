/*
 * Shows and hides an online screen through UIViewHelper, passing its own object along, with Init
 * run first so that the content is filled before it appears.
 */
#include "core/screens/view_componenet_network.h"

#include "core/screens/ui_view_helper.h"

namespace core {

REGISTER_COMPONENT(ViewComponenetNetwork);

bool ViewComponenetNetwork::IsActive() const
{
    return UIViewHelper::IsShown(Self(), viewCategory, viewName);
}

void ViewComponenetNetwork::Show()
{
    Init();
    UIViewHelper::ShowHide(Self(), viewCategory, viewName, true);
}

void ViewComponenetNetwork::Hide()
{
    UIViewHelper::ShowHide(Self(), viewCategory, viewName, false);
}

}  // namespace core
