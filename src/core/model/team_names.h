#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

NAMED_ENUM(PlayerTeamNames, BlackoutRacers, RedlineRebels, RevizOzuvizoda, ThunderboltTitans,
           GoldenGears, NeonNights, PlatinumPanthers, None);

}  // namespace core
