#pragma once

#include <optional>

#include "base/enum_names.h"

namespace vorn {

/// Whether stored entries expire.
NAMED_ENUM(VornTTL, NEVER_EXPIRED, CUSTOM_VALUE);

inline constexpr int kNeverExpires = -1;

/// The configured lifetime in seconds, or kNeverExpires.
inline int LifetimeSeconds(VornTTL mode, std::optional<int> seconds)
{
    return mode == VornTTL::CUSTOM_VALUE ? seconds.value_or(kNeverExpires) : kNeverExpires;
}

}  // namespace vorn
