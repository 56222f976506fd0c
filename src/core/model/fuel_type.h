#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

/// Gas tickets are stored in another order: see `Inventory::GasTickets`.
NAMED_ENUM(FuellType, Normal, Race, Premium);

}  // namespace core
