#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of these enumerations.
namespace core {

NAMED_ENUM(QualityType, VeryLow, Low, Medium, High);

NAMED_ENUM(Unit, Metric, Imperial);

/// `Pr` is Portuguese and `Tu` Turkish.
NAMED_ENUM(Language, Ro, En, Fr, Es, De, It, Pr, Ru, Tu);

}  // namespace core
