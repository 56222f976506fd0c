#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

/// The currencies: Zeda Rezaz, which is earned, and Duzir Eridi, the premium one.
NAMED_ENUM(BuyType, Coins, Brask_Coins);

}  // namespace core
