/*
 * Keeps the visible on and off state of buttons whose screens decide when it changes.
 */
#include "core/buttons/state_buttons.h"

namespace core {

REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(ActivationButton);

void ToggleButton::OnEnable()
{
    BraskButton::OnEnable();
    // Each enabling switches the marker off, so an earlier on state is not kept.
    SwitchState(false);
}

void ActivationButton::SetData(base::Callback<bool> newOnClick)
{
    onClick = std::move(newOnClick);
    Activation(false);
}

void ActivationButton::Activation(bool isActive)
{
    activ = isActive;
    activationIconObj.SetActive(activ);
    activationObj.SetActive(!activ);
}

void ActivationButton::OnClick()
{
    // Passes the state before the click; activ changes only through Activation.
    onClick(activ);
    PlayButtonSound();
}

}  // namespace core
