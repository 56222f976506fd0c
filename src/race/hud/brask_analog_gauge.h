#pragma once

#include "race/hud/rev_dial.h"

namespace race {

/// The race's rev counter. It keeps the window that launches and shifts are judged by, and lights
/// an indicator in the colour of the judgement that a shift would get now.
class BraskAnalogGauge : public RevDial {
public:
    const ShiftWindow& Window() const { return window; }

    /// These two set the launch window and the narrower shift window, each only the first time.
    void CaluclaeteImageFillAmountStart(float peakPowerRPM, float maxRPM);
    void CalculateImageFillAmount(float peakPowerRPM, float maxRPM);

    /// Holds the indicator for a moment, so that the driver sees how the shift went.
    void Shift();

    /// Raised every frame in which the indicator says to shift.
    base::Event<> inWindow;

private:
    void OnLateUpdate() override;
    void AsignFillAmountImages(float peakPowerRPM, float maxRPM, float reduce);
    void ShowIndicator(std::optional<base::Color> color);

    ui::Image perfectShifIndicator;
    base::Color earlyShiftColor = base::Color::Bytes(231, 207, 31);
    base::Color lateShiftColor = base::Color::Bytes(238, 25, 55);
    base::Color perfectShitColor = base::Color::Bytes(0, 255, 11);

    ShiftWindow window;
    bool isInit = false;
    bool isInitStart = false;
    float waitNextShift = 0;  ///< What is left of the indicator's hold (s).

    SCENE_FIELDS(perfectShifIndicator)
};

}  // namespace race
