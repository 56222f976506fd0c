#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of these enumerations.
namespace core {

/// The rows of a race's reward.
NAMED_ENUM(RaceRewardsType, Race, Perfect_Start, Perfect_Shift, Team_Bonus, Total);

NAMED_ENUM(LaunchType, None, Perfect, Good, Bad);

}  // namespace core
