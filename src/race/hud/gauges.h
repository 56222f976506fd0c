#pragma once

#include "base/record.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/model/judging.h"

namespace race {

NAMED_ENUM(AnalogGaugeType, RPM_10000, RPM_9000, RPM_8000, RPM_7000, RPM_6000);

/// A rev counter: a needle over one of five scales, with a window marked between two arcs.
class RevDial : public core::ViewComponenet {
public:
    struct Scale {
        AnalogGaugeType type;
        float maxValue;  ///< rpm.
    };

    /// The scale that leaves room above a rev limiter.
    static Scale GetAnalogGaugeType(float maxRPM);

    float Value() const { return _currentValue; }
    void SetValue(float rpm) { _currentValue = std::clamp(rpm, 0.f, maxValue); }

    /// Picks the scale and paints the window.
    void Mark(const ShiftWindow& window, float maxRPM);

protected:
    void OnLateUpdate() override;

private:
    /// The figures of one scale.
    struct Helper {
        AnalogGaugeType type{};
        engine::Object containerTexts;

        RECORD_FIELDS(type, containerTexts)
    };

    float startAngle = 574;  ///< Of the needle at 0 rpm (degrees).
    float endAngle = 330;
    bool lockAtStart = false;
    bool lockAtEnd = false;
    float needleSmoothing = 0;  ///< The share of its last angle that the needle keeps each frame.
    ui::Image whiteImage;
    ui::Image greenImage;
    ui::Image redImage;
    engine::Object _needle;
    std::vector<Helper> helpers;

    float maxValue = 0;
    float _currentValue = 0;
    float _angle = 0;

    SCENE_FIELDS(startAngle, endAngle, whiteImage, greenImage, redImage, _needle, helpers)
    OPTIONAL_SCENE_FIELDS(lockAtStart, lockAtEnd, needleSmoothing)
};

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

/// A read-out of a few characters.
class BraskDigitalGauge : public engine::Component {
public:
    const std::string& StringValue() const { return stringValue; }
    void SetStringValue(std::string value);

private:
    std::string stringValue;
    ui::Text displayText;

    SCENE_FIELDS(displayText)
};

}  // namespace race
