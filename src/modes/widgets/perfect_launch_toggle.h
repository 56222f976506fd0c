#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace core {
class ActivationButton;
}

namespace modes {

/// Reserves a perfect-launch ticket for the next race. A ticket that is still reserved when the
/// toggle goes out of sight returns to the player.
class PerfectLaunchToggle : public engine::Component {
public:
    /// Gives back the reserved ticket, if there is one.
    void ReturnTicket();
    /// The race is on: a reserved ticket goes with it.
    void SpendTicket();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPerfectLaunchButtonClicked();
    void Reserve(bool reserve);
    void ShowState();

    engine::Ref<core::ActivationButton> perfectLaunchButton;
    ui::Text perfectLaunchCount;
    bool spent = false;

    SCENE_FIELDS(perfectLaunchButton, perfectLaunchCount)
};

}  // namespace modes
