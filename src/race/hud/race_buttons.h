#pragma once

#include "core/buttons/brask_button.h"

namespace race {

/// A button whose click comes as it goes down, because in a race the moment is what counts.
class InstantButton : public core::BraskButton {
protected:
    void OnEnable() override;
};

/// The pedal.
class ButtonCarAcceleration : public InstantButton {
public:
    bool IsPressed() const { return Button().IsDown(); }
};

}  // namespace race
