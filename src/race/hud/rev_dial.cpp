/*
 * Draws a rev counter by turning engine speed into a needle angle and a shift window into three
 * arc fills. Mark chooses the scale and must come before SetValue, which clamps to that scale's
 * maximum and so yields 0 until one is chosen. OnLateUpdate then moves the needle towards the
 * current value every frame.
 */
#include "race/hud/rev_dial.h"

namespace race {
namespace {

constexpr RevDial::Scale kScales[] = {{AnalogGaugeType::RPM_6000, 6000},
                                      {AnalogGaugeType::RPM_7000, 7000},
                                      {AnalogGaugeType::RPM_8000, 8000},
                                      {AnalogGaugeType::RPM_9000, 9000},
                                      {AnalogGaugeType::RPM_10000, 10000}};

// The dial's place on the circle that the arcs fill, in turns.
constexpr float kDialStart = 0.123f;
constexpr float kDialSpan = 0.754f;

}  // namespace

REGISTER_COMPONENT(RevDial);

RevDial::Scale RevDial::GetAnalogGaugeType(float maxRPM)
{
    for (const Scale& scale : kScales) {
        // The comparison is strict, so a limiter at exactly 7000 rpm gets the 8000 scale. The
        // entries must stay in rising order for the first match to be the tightest, and 10000 rpm
        // or more gets the last one.
        if (maxRPM < scale.maxValue) return scale;
    }
    return *std::rbegin(kScales);
}

void RevDial::Mark(const ShiftWindow& window, float maxRPM)
{
    const Scale scale = GetAnalogGaugeType(maxRPM);
    maxValue = scale.maxValue;
    for (const Helper& helper : helpers) {
        helper.containerTexts.SetActive(helper.type == scale.type);
    }
    // A dial that stands at zero starts with its needle at rest instead of sweeping there from
    // angle 0.
    if (_currentValue == 0) _angle = startAngle;

    // White fills from the dial's start; green and, over it, red from its end.
    const auto turnsTo = [this](float rpm) {
        // On the 8000 scale, 6000 rpm is 0.75 of the dial, so 0.123 + 0.754 * 0.75 = 0.6885 turns.
        // White then fills 0.6885 and green the remaining 0.3115.
        return kDialStart + kDialSpan * std::clamp(rpm / maxValue, 0.f, 1.f);
    };
    whiteImage.SetFill(turnsTo(window.minPerfectShiftRPM));
    greenImage.SetFill(1 - turnsTo(window.minPerfectShiftRPM));
    redImage.SetFill(1 - turnsTo(window.maxPerfectShiftRPM));
}

void RevDial::OnLateUpdate()
{
    // Before Mark has set a scale the maximum is 0, and the check avoids dividing by it. With the
    // default angles, half the scale gives 452 degrees.
    const float target = std::lerp(startAngle, endAngle, maxValue > 0 ? Value() / maxValue : 0);
    // A smoothing of 0 jumps straight to the target, while 1 would hold the needle still.
    _angle = std::lerp(target, _angle, std::clamp(needleSmoothing, 0.f, 1.f));
    if (lockAtEnd) _angle = endAngle;
    // Applied last, so the start wins if both locks are set.
    if (lockAtStart) _angle = startAngle;
    _needle.Set("rotation", _angle);
}

}  // namespace race
