#pragma once

#include "core/buttons/brask_button.h"

namespace core {

/// A button with a marker for its on state. Its screen switches it; it starts off.
class ToggleButton : public BraskButton {
public:
    void SwitchState(bool isOn) { selectedObj.SetActive(isOn); }

private:
    void OnEnable() override;

    engine::Object selectedObj;

    SCENE_FIELDS(selectedObj)
};

/// A button that reports whether it is activated, and leaves changing that to its screen.
class ActivationButton : public BraskButton {
public:
    void SetData(base::Callback<bool> newOnClick);
    void Activation(bool isActive);
    void OnClick() override;

private:
    engine::Object activationIconObj;  ///< Shown while activated.
    engine::Object activationObj;      ///< Shown while not.
    bool activ = false;
    base::Callback<bool> onClick;

    SCENE_FIELDS(activationIconObj, activationObj)
};

}  // namespace core
