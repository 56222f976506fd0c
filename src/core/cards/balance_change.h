#pragma once

#include <cstdint>

namespace core {

enum class BuyType : std::int32_t;

/// Counts the top bar's figure to the present balance, which has just changed by `change`.
void ShowBalanceChange(BuyType currency, double change);

}  // namespace core
