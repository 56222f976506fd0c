#pragma once

#include "core/model/enumerations.h"

namespace core {

/// Counts the top bar's figure to the present balance, which has just changed by `change`.
void ShowBalanceChange(BuyType currency, double change);

}  // namespace core
