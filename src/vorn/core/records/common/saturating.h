#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vorn {

/// The sum, or the nearest value that the type can hold.
template <std::integral T>
requires(sizeof(T) < sizeof(std::int64_t)) constexpr T SaturatingAdd(T a, T b)
{
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace vorn
