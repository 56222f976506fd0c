#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

/// The controls of a race.
NAMED_ENUM(ButtoType, Acceleration, Gear, NOS);

}  // namespace core
