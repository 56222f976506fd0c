#pragma once

#include <vector>

namespace vehicle {

/// Share of an engine's maximum power (0 to 1) by engine speed as a share of the rev limiter.
class PowerCurve {
public:
    /// A point of the curve with the slopes at which the curve enters and leaves it.
    struct Key {
        float speed = 0;
        float power = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// The keys must be in rising order of speed.
    explicit PowerCurve(std::vector<Key> keys);

    /// Stock shapes; `peak` is where they reach full power, from 0.7 to 0.95 of the limiter.
    static PowerCurve Petrol(float peak = kUsualPeak);
    static PowerCurve TurboPetrol(float peak = kUsualPeak);
    static PowerCurve Diesel(float peak = kUsualPeak);
    static PowerCurve Electric(float peak = kUsualPeak);

    float Evaluate(float speed) const;
    /// The lowest speed at which the curve is highest.
    float PeakSpeed() const { return peakSpeed; }
    bool IsValid() const;

    bool operator==(const PowerCurve&) const = default;

private:
    static constexpr float kUsualPeak = 0.88f;

    std::vector<Key> keys;
    float peakSpeed = 1;
};

}  // namespace vehicle
