#pragma once

#include <cstdint>

#include "core/model/notice.h"

namespace core {
enum class BuyType : std::int32_t;
}  // namespace core

namespace cars {

/// The one test of whether the player can pay.
struct Check {
    /// An amount equal to the balance passes.
    static bool CheckCurrency(core::BuyType buyType, float amount);
    /// The same as a verdict, whose refusal names the currency.
    static core::Verdict RequireCurrency(core::BuyType buyType, float amount);
};

}  // namespace cars
