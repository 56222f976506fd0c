#pragma once

#include "base/enum_names.h"

namespace vorn {

/// Whether a badge reads its count only when it appears, or also at an interval after that.
NAMED_ENUM(BadgeUpdateType, UPDATE_ONCE, UPDATE_WITH_INTERVAL);

}  // namespace vorn
