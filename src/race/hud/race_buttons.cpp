/*
 * Forwards the pointer going down to OnClick while the button is enabled.
 */
#include "race/hud/race_buttons.h"

namespace race {

REGISTER_COMPONENT(InstantButton);
REGISTER_COMPONENT(ButtonCarAcceleration);

void InstantButton::OnEnable()
{
    Button().OnPointerDown().Add({WhileEnabled(), [this] { OnClick(); }});
}

}  // namespace race
