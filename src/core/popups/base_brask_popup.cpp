/*
 * Connects a popup's buttons to its handlers on enabling, where only the action button may be
 * absent, and fills and shows info popups.
 */
#include "core/popups/base_brask_popup.h"

namespace core {

REGISTER_COMPONENT(BaseBraskPopup);
REGISTER_COMPONENT(InfoPopup);
REGISTER_COMPONENT(CoomingSoonPopup);

void BaseBraskPopup::OnEnable()
{
    backButton->Listen(this, &BaseBraskPopup::OnBackButtonClicked);
    if (actionButton) actionButton->Listen(this, &BaseBraskPopup::OnActionButtonClicked);
}

void InfoPopup::SetData(std::string_view info)
{
    questionText.SetText(info);
    Show();
}

}  // namespace core
