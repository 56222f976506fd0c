#pragma once

#include <cstdint>
#include <string>

#include "server/rules/call.h"
#include "vorn/core/records/currency/functions.h"

namespace server {

/// An account's or a clan's balance of every currency there is.
vorn::FunctionCurrenciesResult BalancesOf(const Call& call, const std::string& ownerID);
/// Refuses to go below zero; stops at the largest balance that a client can hold.
vorn::FunctionChangeCurrencyResult ChangeBalance(const Call& call, const std::string& ownerID,
                                                 const std::string& code, std::int64_t change);
/// An amount that a client named; a refusal unless it is above 0.
int PositiveAmount(int amount);

}  // namespace server
