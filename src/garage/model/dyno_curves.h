#pragma once

#include <cstdint>
#include <vector>

namespace core {
enum class Unit : std::int32_t;
}  // namespace core

namespace vehicle {
class PowerCurve;
}

namespace garage {

/// An engine's power and torque, sampled from idle to just below the rev limiter.
struct DynoCurves {
    struct Point {
        float rpm = 0;
        float power = 0;   ///< With forced induction (hp).
        float torque = 0;  ///< Without it, on the chart's scale.
    };

    std::vector<Point> points;
    float peakPower = 0;
    float peakPowerRPM = 0;
    float peakTorque = 0;  ///< With forced induction, on the chart's scale.
    float peakTorqueRPM = 0;

    /// `maxPower` is in horsepower, and `powerGain` is the multiplier of forced induction.
    static DynoCurves CalculateValues(const vehicle::PowerCurve& curve, float maxPower,
                                      float maxRPM, float powerGain);

    /// In N m or in ft-lb.
    float PeakTorqueIn(core::Unit unit) const;
};

}  // namespace garage
