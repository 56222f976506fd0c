#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/date_time.h"

namespace server {

struct Exchange;

/// Bytes of replies that one account and one network address may take in a minute.
struct ReadLimits {
    std::int64_t bytesPerMinuteByAccount = 32 << 20;  ///< Two reads of a full profile and more.
    std::int64_t bytesPerMinuteByAddress = 256 << 20;
};

/// What the replies of this process have cost their callers. A caller may read while it owes a
/// minute's worth or less, and the debt is paid off at the rate of its limit. A read is charged its
/// largest size when it starts, so that reads at once cannot all pass the check, and what it did
/// not take is given back when it ends.
class ReadBudgets {
public:
    explicit ReadBudgets(ReadLimits limits = {}) : limits(limits) {}

    /// Charges the account, unless it is empty, and the network, if both may read now.
    bool Hold(std::string_view accountID, std::string_view network, std::int64_t bytes,
              base::DateTime now);
    /// Adds that much, or gives it back when it is less than 0.
    void Charge(std::string_view accountID, std::string_view network, std::int64_t bytes,
                base::DateTime now);

private:
    /// Bytes still owed, paid off at the limit's rate since `paid`.
    struct Debt {
        double bytes = 0;
        base::DateTime paid;
    };
    using Debts = std::unordered_map<std::string, Debt>;

    static double Owed(Debts& debts, const std::string& key, std::int64_t perMinute,
                       base::DateTime now);
    void AddToBoth(std::string_view accountID, std::string_view network, std::int64_t bytes,
                   base::DateTime now);
    static void Add(Debts& debts, const std::string& key, std::int64_t perMinute,
                    std::int64_t bytes, base::DateTime now);

    const ReadLimits limits;
    std::mutex mutex;
    Debts byAccount;
    Debts byNetwork;
};

/// The charge of one read to its caller, from its start to its end.
class ReadCharge {
public:
    /// For the caller of that exchange.
    explicit ReadCharge(const Exchange& exchange);
    ~ReadCharge() { Settle(0); }
    ReadCharge(const ReadCharge&) = delete;
    ReadCharge& operator=(const ReadCharge&) = delete;

    /// Holds the read's largest size against the account (or, when it is empty, only against
    /// the network) and refuses one that may not read now.
    void Hold(std::string_view accountID);
    /// Charges what the read took in the end, in place of what was held.
    void Settle(std::int64_t bytes);

private:
    ReadBudgets& budgets;
    const std::string network;
    std::string accountID;
    std::int64_t heldForAccount = 0;
    std::int64_t heldForNetwork = 0;
};

}  // namespace server
