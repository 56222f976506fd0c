/*
 * Turns a handful of keys into a smooth engine power curve and reads it back with a cubic between
 * neighbouring keys. The stock shapes pass their points to Shape, which scales them, adds the ends
 * and sets the tangents. The constructor then samples Evaluate to find the peak, so the keys must
 * be in place first. Unsorted or non-finite keys do not stop construction; IsValid reports them
 * afterwards.
 */
#include "vehicle/power_curve.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace vehicle {
namespace {

using Key = PowerCurve::Key;

constexpr int kPeakSearchSamples = 200;
constexpr float kPowerAtLimiter = 0.78f;

float Slope(const Key& from, const Key& to)
{
    return (to.power - from.power) / (to.speed - from.speed);
}

/// A smooth curve that climbs through `rise` (speeds as shares of `peak`) and fades after the peak.
PowerCurve Shape(float peak, std::initializer_list<Key> rise)
{
    std::vector<Key> keys{{0, 0}};
    for (const Key& key : rise) {
        keys.push_back({key.speed * peak, key.power});
    }
    // The peak must lie below 1 and above the scaled rise, because two keys at one speed would
    // make Slope divide by zero.
    keys.push_back({peak, 1});
    keys.push_back({1, kPowerAtLimiter});

    for (size_t i = 0; i < keys.size(); ++i) {
        // An end key has one neighbour, so both slopes are the same and the tangent equals that
        // slope. At the peak the slopes differ in sign, which gives a tangent of 0 and a flat top.
        const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : Slope(keys[0], keys[1]);
        const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : before;
        // The harmonic mean of the slopes never lets the curve overshoot a key.
        const float tangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
        keys[i].inTangent = keys[i].outTangent = tangent;
    }
    return PowerCurve(std::move(keys));
}

}  // namespace

PowerCurve::PowerCurve(std::vector<Key> curveKeys) : keys(std::move(curveKeys))
{
    float best = 0;
    for (int i = 1; i <= kPeakSearchSamples; ++i) {
        const float speed = static_cast<float>(i) / kPeakSearchSamples;
        // The strict comparison keeps the lowest of several equal peaks. If no sample is above 0,
        // peakSpeed stays 1.
        if (const float power = Evaluate(speed); power > best) {
            best = power;
            peakSpeed = speed;
        }
    }
}

PowerCurve PowerCurve::Petrol(float peak)
{
    return Shape(peak, {{0.15f, 0.11f}, {0.4f, 0.41f}, {0.65f, 0.75f}, {0.85f, 0.94f}});
}

PowerCurve PowerCurve::TurboPetrol(float peak)
{
    return Shape(peak, {{0.15f, 0.11f}, {0.4f, 0.48f}, {0.65f, 0.81f}, {0.85f, 0.96f}});
}

PowerCurve PowerCurve::Diesel(float peak)
{
    return Shape(peak, {{0.15f, 0.13f}, {0.4f, 0.55f}, {0.65f, 0.85f}, {0.85f, 0.97f}});
}

PowerCurve PowerCurve::Electric(float peak)
{
    return Shape(peak, {{0.15f, 0.42f}, {0.3f, 0.84f}, {0.38f, 0.96f}, {0.7f, 0.99f}});
}

float PowerCurve::Evaluate(float speed) const
{
    if (keys.empty()) return 0;
    // Finding the first key strictly beyond the speed keeps the span above zero even when two keys
    // share a speed. Outside the keys the end powers hold.
    const auto to = std::ranges::find_if(keys, [&](const Key& key) { return key.speed > speed; });
    if (to == keys.begin()) return keys.front().power;
    if (to == keys.end()) return keys.back().power;

    const Key& from = *(to - 1);
    const float span = to->speed - from.speed;
    const float t = (speed - from.speed) / span;
    // This is a cubic Hermite: blend carries the power from key to key, and bend adds the tangents
    // and vanishes at both keys.
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * from.outTangent - t * to->inTangent);
    return std::max(0.f, from.power + (to->power - from.power) * blend + span * bend);
}

bool PowerCurve::IsValid() const
{
    const auto isFinite = [](const Key& key) {
        return std::isfinite(key.speed + key.power + key.inTangent + key.outTangent);
    };
    // Finiteness comes first because NaN would make the order check meaningless. An empty curve
    // passes both checks but evaluates to 0, so it is refused here.
    return std::ranges::all_of(keys, isFinite) && std::ranges::is_sorted(keys, {}, &Key::speed) &&
           Evaluate(peakSpeed) > 0;
}

}  // namespace vehicle
