#pragma once

#include "base/enum_names.h"

namespace vorn {

/// How a player's value is compared with a limit.
NAMED_ENUM(IntFilter, EQUAL_OR_GREATER, EQUAL, EQUAL_OR_LESS);

}  // namespace vorn
