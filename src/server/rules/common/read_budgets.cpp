/*
 * Limits how many reply bytes a caller may take by keeping a debt for each account and each
 * network, which shrinks with time at the limit's rate. ReadCharge carries one read through this:
 * its Hold books the largest size before the read, and Settle swaps that for the real size. If
 * Settle is not reached, the destructor settles for 0 and so gives the whole hold back. One mutex
 * guards both maps, and the private helpers count on their caller having locked it.
 */
#include "server/rules/common/read_budgets.h"

#include <algorithm>

#include "base/clock.h"
#include "server/rules/common/owner_data.h"
#include "server/rules/exchange.h"
#include "server/rules/refusal.h"
#include "server/security/network_of.h"

namespace server {
namespace {

// Past it, the debts that have been paid off are forgotten, so memory follows only the callers
// who read heavily of late.
constexpr std::size_t kDebtsKept = 10'000;

// With 32 MiB per minute, 15 seconds pay off 32 * 15 / 60 = 8 MiB.
double Repaid(std::int64_t perMinute, base::TimeSpan since)
{
    return static_cast<double>(perMinute) * base::TotalSeconds(since) / 60;
}

}  // namespace

bool ReadBudgets::Hold(std::string_view accountID, std::string_view network, std::int64_t bytes,
                       base::DateTime now)
{
    const std::lock_guard lock(mutex);
    // Compares only what is owed already, not the bytes asked for now, so one read may carry a
    // debt past the limit; the next one then waits. An empty key names nobody and passes.
    const auto isWithin = [&](Debts& debts, std::string_view key, std::int64_t perMinute) {
        return key.empty() || Owed(debts, std::string(key), perMinute, now) <= perMinute;
    };
    // Both are checked before either is charged, so a refusal for the network leaves no charge on
    // the account.
    if (!isWithin(byAccount, accountID, limits.bytesPerMinuteByAccount) ||
        !isWithin(byNetwork, network, limits.bytesPerMinuteByAddress))
        return false;
    AddToBoth(accountID, network, bytes, now);
    return true;
}

void ReadBudgets::Charge(std::string_view accountID, std::string_view network, std::int64_t bytes,
                         base::DateTime now)
{
    const std::lock_guard lock(mutex);
    AddToBoth(accountID, network, bytes, now);
}

void ReadBudgets::AddToBoth(std::string_view accountID, std::string_view network,
                            std::int64_t bytes, base::DateTime now)
{
    if (!accountID.empty())
        Add(byAccount, std::string(accountID), limits.bytesPerMinuteByAccount, bytes, now);
    if (!network.empty())
        Add(byNetwork, std::string(network), limits.bytesPerMinuteByAddress, bytes, now);
}

double ReadBudgets::Owed(Debts& debts, const std::string& key, std::int64_t perMinute,
                         base::DateTime now)
{
    // An unknown key owes nothing, and asking about it adds no entry.
    const auto found = debts.find(key);
    if (found == debts.end()) return 0;
    Debt& debt = found->second;
    debt.bytes = std::max(0.0, debt.bytes - Repaid(perMinute, now - debt.paid));
    debt.paid = std::max(debt.paid, now);
    return debt.bytes;
}

void ReadBudgets::Add(Debts& debts, const std::string& key, std::int64_t perMinute,
                      std::int64_t bytes, base::DateTime now)
{
    // Dropping a paid-off debt changes no answer, since a missing one counts as 0. Debts still
    // owed stay, so the map can grow past this size.
    if (debts.size() >= kDebtsKept) {
        std::erase_if(debts, [&](auto& entry) {
            return entry.second.bytes <= Repaid(perMinute, now - entry.second.paid);
        });
    }
    const double owed = Owed(debts, key, perMinute, now);
    Debt& debt = debts[key];
    // Giving back stops at 0 and never becomes credit: if 10 bytes are still owed and 15 come
    // back, the debt is 0, not -5.
    debt = {std::max(0.0, owed + static_cast<double>(bytes)), std::max(debt.paid, now)};
}

ReadCharge::ReadCharge(const Exchange& exchange)
    : budgets(exchange.reads), network(NetworkOf(exchange.peer))
{
}

void ReadCharge::Hold(std::string_view account)
{
    // The most that one read of a player's data can bring.
    constexpr std::int64_t kLargest = kMaxProfileDataBytes;
    // A transaction that is run again holds nothing twice.
    const bool holdsAccount = !account.empty() && heldForAccount == 0;
    // A first call without an account holds for the network alone; a later one that knows the
    // account then adds just the account's part.
    const bool holdsNetwork = heldForNetwork == 0;
    if (!holdsAccount && !holdsNetwork) return;
    // The held amounts are set only after this passes, so a refused read has nothing to give back.
    Require(budgets.Hold(holdsAccount ? account : "", holdsNetwork ? network : "", kLargest,
                         base::UtcNow()),
            ErrorCode::ACTION_BLOCKED,
            "You are downloading too much data. Please try again in a minute");
    if (holdsAccount) {
        accountID = account;
        heldForAccount = kLargest;
    }
    if (holdsNetwork) heldForNetwork = kLargest;
}

void ReadCharge::Settle(std::int64_t bytes)
{
    if (heldForAccount == 0 && heldForNetwork == 0) return;
    const base::DateTime now = base::UtcNow();
    // Only the difference is booked: with 100 held and 30 taken, -70 goes to the debt.
    if (heldForAccount != 0) budgets.Charge(accountID, {}, bytes - heldForAccount, now);
    if (heldForNetwork != 0) budgets.Charge({}, network, bytes - heldForNetwork, now);
    // Cleared so that the destructor's Settle(0) does not give the same hold back again.
    heldForAccount = heldForNetwork = 0;
}

}  // namespace server
