#pragma once

#include "base/record.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/image.h"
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

}  // namespace race
