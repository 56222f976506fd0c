/*
 * Sorts the needle's value against one shift window and colours an indicator to match. Both
 * setters write that same window, so a reader gets whichever was set last. Each frame the dial
 * updates first, then the indicator, unless a shift is still holding it.
 */
#include "race/hud/brask_analog_gauge.h"

namespace race {
namespace {

constexpr float kIndicatorHoldSeconds = 0.25f;
constexpr float kIndicatorLeadRpm = 501;
constexpr float kIndicatorGraceRpm = 100;

}  // namespace

REGISTER_COMPONENT(BraskAnalogGauge);

void BraskAnalogGauge::CaluclaeteImageFillAmountStart(float peakPowerRPM, float maxRPM)
{
    if (std::exchange(isInitStart, true)) return;
    AsignFillAmountImages(peakPowerRPM, maxRPM, kLaunchWindowReach);
}

void BraskAnalogGauge::CalculateImageFillAmount(float peakPowerRPM, float maxRPM)
{
    if (std::exchange(isInit, true)) return;
    AsignFillAmountImages(peakPowerRPM, maxRPM, kShiftWindowReach);
}

void BraskAnalogGauge::AsignFillAmountImages(float peakPowerRPM, float maxRPM, float reduce)
{
    window = ShiftWindow::Around(peakPowerRPM, reduce);
    Mark(window, maxRPM);
}

void BraskAnalogGauge::Shift()
{
    waitNextShift = kIndicatorHoldSeconds;
}

void BraskAnalogGauge::OnLateUpdate()
{
    RevDial::OnLateUpdate();
    // During the hold no branch below runs, so inWindow is not raised either. After it, a window
    // of 6000 to 6400 rpm gives no light below 5499, early up to 6000, perfect up to 6500 and late
    // above.
    if (waitNextShift > 0) {
        waitNextShift -= engine::time::Delta();
    } else if (Value() < window.minPerfectShiftRPM - kIndicatorLeadRpm) {
        ShowIndicator({});
    } else if (Value() > window.maxPerfectShiftRPM + kIndicatorGraceRpm) {
        ShowIndicator(lateShiftColor);
    } else if (Value() < window.minPerfectShiftRPM) {
        ShowIndicator(earlyShiftColor);
    } else {
        ShowIndicator(perfectShitColor);
        inWindow();
    }
}

void BraskAnalogGauge::ShowIndicator(std::optional<base::Color> color)
{
    if (color) perfectShifIndicator.SetColor(*color);
    perfectShifIndicator.SetActive(color.has_value());
}

}  // namespace race
