#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

/// Tyre friction presets of the car simulation.
NAMED_ENUM(FrictionType, Normal, AI, Track);

}  // namespace core
