#pragma once

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"

namespace upgrades {

/// A page of sliders with a reset button. Going back saves the car and returns to the categories.
class TuneScreen : public core::ViewComponenet {
public:
    void Init() override;

protected:
    void OnEnable() override;
    /// Fills the sliders.
    virtual void Asign() = 0;
    virtual void Reset() = 0;
    virtual void OnBackButtonClickedHandler();

private:
    void OnResetButtonClicked();

    engine::Ref<core::BraskButton> resetButton;

    SCENE_FIELDS(resetButton)
};

}  // namespace upgrades
