#pragma once

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace forge {

/// Rounds to so many significant digits, and to three decimals at most: derived figures should
/// read as if somebody had chosen them.
inline float Tidy(double value, int digits)
{
    if (value == 0) return 0;
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    return static_cast<float>(base::RoundToDecimals(value, std::min(digits - wholeDigits, 3)));
}

/// Where a value lies between two others on a logarithmic scale, 0 to 1.
inline float LogShare(float value, float low, float high)
{
    return std::clamp(std::log(value / low) / std::log(high / low), 0.f, 1.f);
}

}  // namespace forge
