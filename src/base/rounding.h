#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace base {

/// Drops the fraction. Unlike a cast it is defined for every input: NaN gives 0, and values out
/// of range the nearest int.
inline int TruncateToInt(double value)
{
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

/// Halves go to the even neighbour.
inline double RoundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace base
