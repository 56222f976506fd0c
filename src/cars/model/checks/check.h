#pragma once

#include "core/model/enumerations.h"
#include "core/model/notice.h"

namespace cars {

/// The one test of whether the player can pay.
struct Check {
    /// An amount equal to the balance passes.
    static bool CheckCurrency(core::BuyType buyType, float amount);
    /// The same as a verdict, whose refusal names the currency.
    static core::Verdict RequireCurrency(core::BuyType buyType, float amount);
};

}  // namespace cars
