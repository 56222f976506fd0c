#include "server/rules/common/read_budgets.h"

#include <algorithm>
#include <chrono>

namespace server {
namespace {

// Past it, the debts that have been paid off are forgotten, so memory follows only the callers
// who read heavily of late.
constexpr std::size_t kDebtsKept = 10'000;

double Repaid(std::int64_t perMinute, base::TimeSpan since)
{
    return static_cast<double>(perMinute) * base::TotalSeconds(since) / 60;
}

}  // namespace

bool ReadBudgets::MayRead(std::string_view accountID, std::string_view network, base::DateTime now)
{
    const std::lock_guard lock(mutex);
    // A debt of a minute's worth is allowed: the charge comes after the read.
    const auto isWithin = [&](Debts& debts, std::string_view key, std::int64_t perMinute) {
        return key.empty() || Owed(debts, std::string(key), perMinute, now) <= perMinute;
    };
    return isWithin(byAccount, accountID, limits.bytesPerMinuteByAccount) &&
           isWithin(byNetwork, network, limits.bytesPerMinuteByAddress);
}

void ReadBudgets::Charge(std::string_view accountID, std::string_view network, std::int64_t bytes,
                         base::DateTime now)
{
    const std::lock_guard lock(mutex);
    if (!accountID.empty())
        Add(byAccount, std::string(accountID), limits.bytesPerMinuteByAccount, bytes, now);
    Add(byNetwork, std::string(network), limits.bytesPerMinuteByAddress, bytes, now);
}

double ReadBudgets::Owed(Debts& debts, const std::string& key, std::int64_t perMinute,
                         base::DateTime now)
{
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
    if (debts.size() >= kDebtsKept) {
        std::erase_if(debts, [&](auto& entry) {
            return entry.second.bytes <= Repaid(perMinute, now - entry.second.paid);
        });
    }
    const double owed = Owed(debts, key, perMinute, now);
    Debt& debt = debts[key];
    debt = {owed + static_cast<double>(bytes), std::max(debt.paid, now)};
}

}  // namespace server
