#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

NAMED_ENUM(TimerType, None, Seconds, Minutes_Seconds, Hours_Minutes, Hours_Minutes_Seconds, Days,
           Days_Hours, Days_Hours_Minutes, Days_Hours_Minutes_Seconds);

}  // namespace core
