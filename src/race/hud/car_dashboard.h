#pragma once

#include "engine/scene/component.h"
#include "race/model/record_button_data.h"

namespace cars {
class VehicleController;
}

namespace core {
class BraskButton;
}

namespace race {

class BraskAnalogGauge;
class BraskDigitalGauge;
class ButtonCarAcceleration;

/// The player's side of a race: it feeds the gauges, takes the buttons and keys, and judges the
/// launch and the shifts. It runs on while its views are hidden.
class CarDashboard : public engine::Component {
public:
    void SetVehicleController(cars::VehicleController& car, bool withNitro);

    BraskAnalogGauge& AnalogRpmGauge() const;
    bool IsPedalPressed() const;
    /// The car has been sent off: by the start, by the player, or too soon.
    bool HasLaunched() const { return launched; }
    bool CanFireNitro() const;

    /// The gauges and, if it is needed, the launch button come with the pedal.
    void ShowHideAccelerationButton(bool show);
    void ShowHideGearShiftButton(bool show);
    void ShowNOSButton();
    void HideNosButton();

    // At the start, in this order.
    void Launch();
    void CheckStart();
    void EnableCarButtons();

private:
    void OnEnable() override;
    void OnUpdate() override;

    void ReadKeys();
    void FeedGauges();
    void WatchNitro();
    void ShowCarDashboard();
    void OfferGearHint();
    bool IsTopGear() const;
    void RecordShift(ShiftType judgement, float time = 0) const;

    void OnAccelerationButtonClicked();
    void OnAccelerationButtonPressedHandler(bool press);
    void OnGearShiftButtonClicked();
    void OnLaunchButtonClicked();
    void OnNosButtonClicked();
    engine::Routine FalseStart();

    void PlayShiftAnim(ShiftType judgement);
    void HideShiftAnim();
    void HideStartAnim();
    void HideLaunchAnim();

    engine::Ref<BraskAnalogGauge> analogRpmGauge;
    engine::Ref<BraskDigitalGauge> digitalSpeedGauge;
    engine::Ref<BraskDigitalGauge> digitalRPMGauge;  ///< Shows the gear.
    engine::Object tcsDashLight;
    engine::Ref<ButtonCarAcceleration> accelerationButton;
    engine::Ref<core::BraskButton> gearShiftButton;
    engine::Ref<core::BraskButton> nosButton;
    engine::Ref<core::BraskButton> launchButton;

    engine::Ref<cars::VehicleController> vehicleController;
    bool launched = false;
    bool gearShiftShown = false;
    bool showGearHint = false;
    ShiftType shiftType = ShiftType::EarlyShift;  ///< Of the latest shift view.
    float timeNextShiftAnim = -1;                 ///< Until another may show (s).

    bool accButtonClicked = false;
    bool accButtonPressed = false;
    float cacheTimePressAcc = 0;  ///< The countdown clock at the pedal's latest press.
    float timerButtonAccPressed = 0;

    bool hasNitro = false;
    bool playerNosStarted = false;
    float fullNitroCharge = 0;

    SCENE_FIELDS(analogRpmGauge, digitalSpeedGauge, digitalRPMGauge, tcsDashLight,
                 accelerationButton, gearShiftButton, nosButton, launchButton)
    SCENE_OPERATIONS(OnAccelerationButtonPressedHandler, HideShiftAnim, HideStartAnim,
                     HideLaunchAnim)
};

}  // namespace race
