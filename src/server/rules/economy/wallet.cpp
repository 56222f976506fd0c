/*
 * Works out, reports and changes the balances of accounts and clans. Reads and changes both start
 * from CurrentBalance, which adds the refill due by call.now to the stored balance, and only
 * ChangeBalance saves the result. Describe then shapes a balance for the reply.
 */
#include "server/rules/economy/wallet.h"

#include <algorithm>
#include <climits>

#include "server/rules/common/ids.h"
#include "server/store/holdings.h"

namespace server {
namespace {

const Currency& RequireCurrency(const Call& call, const std::string& code)
{
    return Found(call.title.catalog.FindCurrency(code), ErrorCode::INVALID_INPUT,
                 "There is no such currency");
}

// A clan's balance never refills. The check for an interval above 0 also keeps CurrentBalance from
// dividing by zero.
bool Refills(const Currency& currency, const std::string& ownerID)
{
    return currency.rechargeSeconds > 0 && !IsClanID(ownerID);
}

/// The refill since the last change is worked out here, so reading a balance writes nothing.
store::Balance CurrentBalance(const Call& call, const std::string& ownerID,
                              const Currency& currency)
{
    store::Balance balance =
        store::FindBalance(call.sql, ownerID, currency.code)
            .value_or(store::Balance{IsClanID(ownerID) ? 0 : currency.starting});
    if (!Refills(currency, ownerID)) return balance;

    const std::chrono::seconds interval(currency.rechargeSeconds);
    // Counts whole intervals only; a recharge time later than now gives 0, not a negative gain.
    const std::int64_t gained =
        std::max<std::int64_t>(0, (call.now - balance.recharged) / interval);
    // At the maximum the clock restarts from now, so time spent full earns nothing later. An
    // amount already above the maximum is kept.
    if (balance.amount + gained >= currency.rechargeMax)
        return {std::max(balance.amount, currency.rechargeMax), call.now};
    // Moves the clock by the intervals used, not to now, so a part interval still counts. With 300
    // seconds, a maximum of 10 and 4 held, 700 seconds give 2: the amount is 6 and 100 seconds
    // carry over.
    return {static_cast<int>(balance.amount + gained), balance.recharged + gained * interval};
}

vorn::VornCurrency Describe(const std::string& ownerID, const Currency& currency,
                            const store::Balance& balance)
{
    if (!Refills(currency, ownerID)) return {currency.code, balance.amount};
    return {.Code = currency.code,
            .Value = balance.amount,
            .Rechargeable = true,
            .MaxRecharge = currency.rechargeMax,
            .RechargeTime = balance.recharged + std::chrono::seconds(currency.rechargeSeconds),
            .SecondsToRecharge = currency.rechargeSeconds};
}

}  // namespace

vorn::FunctionCurrenciesResult BalancesOf(const Call& call, const std::string& ownerID)
{
    vorn::FunctionCurrenciesResult result{ownerID};
    for (const Currency& currency : call.title.catalog.currencies) {
        result.Currencies[currency.code] =
            Describe(ownerID, currency, CurrentBalance(call, ownerID, currency));
    }
    return result;
}

vorn::FunctionChangeCurrencyResult ChangeBalance(const Call& call, const std::string& ownerID,
                                                 const std::string& code, std::int64_t change)
{
    const Currency& currency = RequireCurrency(call, code);
    store::Balance balance = CurrentBalance(call, ownerID, currency);
    const int before = balance.amount;
    // The sum is 64-bit, so it can pass INT_MAX before the next line caps it.
    Require(before + change >= 0, ErrorCode::INSUFFICIENT_FUNDS);
    balance.amount = static_cast<int>(std::min<std::int64_t>(before + change, INT_MAX));
    store::SaveBalance(call.sql, ownerID, code, balance);
    // Reports the change that took effect: adding 25 at 10 below INT_MAX returns 10.
    return {ownerID, balance.amount - before, Describe(ownerID, currency, balance)};
}

int PositiveAmount(int amount)
{
    RequireValid(amount > 0, "The amount must be above 0");
    return amount;
}

}  // namespace server
