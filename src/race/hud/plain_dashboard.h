#pragma once

#include "engine/scene/component.h"

namespace cars {
class VehicleController;
}

namespace core {
class BraskButton;
}

namespace race {

class BraskDigitalGauge;
class RevDial;

/// A dashboard that judges nothing: the gauges of whichever car it is given and, if its layout has
/// them, a pedal and a shift button.
class PlainDashboard : public engine::Component {
public:
    /// Shows the rev counter, and a shift button that does not work yet.
    void ShowCarDashboard() const;
    void ShowHideAccelerationButton(bool show) const;
    void EnableCarButtons() const;

    engine::Ref<cars::VehicleController> vehicleController;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnAccelerationButtonClicked();
    void OnGearShiftButtonClicked();

    engine::Ref<RevDial> analogRpmGauge;
    engine::Ref<BraskDigitalGauge> digitalSpeedGauge;
    engine::Ref<BraskDigitalGauge> digitalRPMGauge;  ///< Shows the gear.
    engine::Ref<core::BraskButton> accelerationButton;
    engine::Ref<core::BraskButton> gearShiftButton;
    engine::Ref<cars::VehicleController> prevVc;  ///< The car that the dial is marked for.

    SCENE_FIELDS(analogRpmGauge, digitalSpeedGauge, digitalRPMGauge)
    OPTIONAL_SCENE_FIELDS(accelerationButton, gearShiftButton)
};

}  // namespace race
