/*
 * Registers a panel that adds no setup and hides through its base.
 */
#include "garage/care/hub_panel.h"

namespace garage {

REGISTER_COMPONENT(HubPanel);

void HubPanel::Init() {}

void HubPanel::Hide()
{
    ViewComponenet::Hide();
}

}  // namespace garage
