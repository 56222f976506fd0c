/*
 * Feeds a rev counter and two read-outs from the car in a public field, which may change at any
 * time. Where there is a pedal, its press brings up the dial and a dead shift button, opens the
 * throttle and asks the race, if there is one, for its countdown. EnableCarButtons then swaps the
 * pedal for a working shift button.
 */
#include "race/hud/plain_dashboard.h"

#include "base/rounding.h"
#include "cars/scene/vehicle_controller.h"
#include "core/buttons/brask_button.h"
#include "race/control/race_controller.h"
#include "race/hud/brask_digital_gauge.h"
#include "race/hud/rev_dial.h"

namespace race {
namespace {

constexpr float kWindowReach = 100;

}  // namespace

REGISTER_COMPONENT(PlainDashboard);

void PlainDashboard::OnEnable()
{
    // A layout with only one of the two buttons gets no listener for either.
    if (!accelerationButton || !gearShiftButton) return;
    accelerationButton->AddListener({this, &PlainDashboard::OnAccelerationButtonClicked});
    gearShiftButton->Listen(this, &PlainDashboard::OnGearShiftButtonClicked);
}

void PlainDashboard::OnUpdate()
{
    if (!vehicleController) return;
    const vehicle::Vehicle& car = vehicleController->Simulation();
    // Stores the current car while comparing it with the last one, so the dial is marked once for
    // each change of car.
    if (std::exchange(prevVc, vehicleController) != vehicleController) {
        analogRpmGauge->Mark(ShiftWindow::Around(car.PeakPowerRpm(), kWindowReach),
                             car.GetSettings().engine.revLimiterRpm);
    }
    analogRpmGauge->SetValue(car.Rpm());
    digitalSpeedGauge->SetStringValue(
        std::to_string(base::TruncateToInt(vehicleController->SpeedKmh())));
    digitalRPMGauge->SetStringValue(car.GearName());
}

void PlainDashboard::ShowCarDashboard() const
{
    analogRpmGauge->Show();
    gearShiftButton->Self().SetActive(true);
    gearShiftButton->MakeInteractable(false);
}

void PlainDashboard::ShowHideAccelerationButton(bool show) const
{
    accelerationButton->Self().SetActive(show);
}

void PlainDashboard::EnableCarButtons() const
{
    ShowHideAccelerationButton(false);
    gearShiftButton->MakeInteractable(true);
}

void PlainDashboard::OnAccelerationButtonClicked()
{
    // Further presses do nothing until OnEnable adds the listener again.
    accelerationButton->RemoveListener({this, &PlainDashboard::OnAccelerationButtonClicked});
    ShowCarDashboard();
    vehicleController->Input().throttle = 1;
    if (RaceController* race = RaceController::Instance()) race->SiwtchToCountDown();
}

void PlainDashboard::OnGearShiftButtonClicked()
{
    vehicleController->Input().shiftUp = true;
}

}  // namespace race
