#pragma once

#include "core/model/enumerations.h"

namespace cars {

/// The one test of whether the player can pay.
struct Check {
    /// An amount equal to the balance passes.
    static bool CheckCurrency(core::BuyType buyType, float amount);
    /// The same, but a failure is answered with the error sound and the currency's toast.
    static bool RequireCurrency(core::BuyType buyType, float amount);
};

}  // namespace cars
