/*
 * Derives three forms of easing from one curve per family, so the enum must list Linear first and
 * then In, Out and InOut of each family in the table's order.
 */
#include "engine/time/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Makes InBack dip to about -0.1, near progress 0.42, before it rises.
constexpr float kOvershoot = 1.70158f;

/// The "In" form of each family, in the order of Ease.
constexpr std::array<float (*)(float), 6> kCurves{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
};

enum Form { In, Out, InOut, FormCount };

}  // namespace

float Eased(Ease ease, float progress)
{
    // The ends are exact, and the curves see only values between 0 and 1.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // InOutCubic has index 5: 5 / 3 picks curve 1, the cubic, and 5 % 3 is InOut.
    const int index = base::Index(ease) - base::Index(Ease::InQuad);
    const auto curve = kCurves.at(index / FormCount);
    if (index % FormCount == In) return curve(progress);
    if (index % FormCount == Out) return 1 - curve(1 - progress);
    // With the quadratic curve, 0.25 gives 0.125 and 0.75 gives 0.875.
    return progress < 0.5f ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
}

}  // namespace engine
