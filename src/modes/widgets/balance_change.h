#pragma once

#include "core/model/enumerations.h"

namespace modes {

/// Counts the top bar's figure to the present balance, which has just changed by `change`.
void ShowBalanceChange(core::BuyType currency, int change);

}  // namespace modes
