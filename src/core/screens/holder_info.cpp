/*
 * Sends show, hide and the query through UIViewHelper with the same category and name, so that all
 * three concern the same target.
 */
#include "core/screens/holder_info.h"

#include "core/screens/ui_view_helper.h"

namespace core {

REGISTER_COMPONENT(HolderInfo);

void HolderInfo::Show()
{
    UIViewHelper::ShowHide(Self(), category, viewName, true);
}

void HolderInfo::Hide()
{
    UIViewHelper::ShowHide(Self(), category, viewName, false);
}

bool HolderInfo::IsActive() const
{
    return UIViewHelper::IsShown(Self(), category, viewName);
}

}  // namespace core
