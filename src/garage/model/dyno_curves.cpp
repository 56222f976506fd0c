/*
 * Samples a power curve at evenly spaced engine speeds and notes where power and torque peak. The
 * points hold boosted power but unboosted torque, while both peaks end up boosted.
 */
#include "garage/model/dyno_curves.h"

#include <numbers>

#include "core/model/player_settings.h"
#include "vehicle/power_curve.h"

namespace garage {

namespace {

constexpr int kSteps = 20;
constexpr float kRadiansPerSecondPerRpm = 2 * std::numbers::pi_v<float> / 60;
/// The chart's torque is worked out from horsepower as if they were kilowatts.
constexpr float kChartTorquePerNewtonMetre = 1.356f;
constexpr float kNewtonMetresPerFootPound = 1.356f;

}  // namespace

DynoCurves DynoCurves::CalculateValues(const vehicle::PowerCurve& curve, float maxPower,
                                       float maxRPM, float powerGain)
{
    DynoCurves curves{.peakPowerRPM = maxRPM};
    // Starts at 1 because the torque formula divides by the rpm. With a `maxRPM` of 8000 the 19
    // points run from 400 to 7600.
    for (int step = 1; step < kSteps; ++step) {
        const float speed = static_cast<float>(step) / kSteps;
        const float rpm = static_cast<float>(step) * maxRPM / kSteps;
        const float unboosted = curve.Evaluate(speed) * maxPower;
        const Point point{rpm, unboosted * powerGain,
                          unboosted * 1000 / (rpm * kRadiansPerSecondPerRpm)};
        curves.points.push_back(point);

        // On a tie the lower rpm stays. If no point has power above 0, the peak stays at `maxRPM`.
        if (point.power > curves.peakPower) {
            curves.peakPower = point.power;
            curves.peakPowerRPM = rpm;
        }
        if (point.torque > curves.peakTorque) {
            curves.peakTorque = point.torque;
            curves.peakTorqueRPM = rpm;
        }
    }
    // Applied once at the end: the gain is the same at every point, so a positive one cannot move
    // the peak to another rpm.
    curves.peakTorque *= powerGain;
    return curves;
}

float DynoCurves::PeakTorqueIn(core::Unit unit) const
{
    const float newtonMetres = peakTorque / kChartTorquePerNewtonMetre;
    // Every unit other than `Metric` gives foot-pounds.
    return unit == core::Unit::Metric ? newtonMetres : newtonMetres / kNewtonMetresPerFootPound;
}

}  // namespace garage
