#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

/// The toasts with a fixed text.
NAMED_ENUM(InGameNotificationType, Not_Enough_Coins, Not_Enoguh_Brask_Coins, Tune_Suspension,
           CarDiscount, InvalidInput, InvalidPassword, RegistationComplete);

}  // namespace core
