#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/date_time.h"

namespace server {

/// Bytes of replies that one account and one network address may take in a minute.
struct ReadLimits {
    std::int64_t bytesPerMinuteByAccount = 32 << 20;  ///< Two reads of a full profile and more.
    std::int64_t bytesPerMinuteByAddress = 256 << 20;
};

/// What the replies of this process have cost their callers. A caller may read while it has a
/// minute's worth or less to pay off; each reply is charged once it is known, so one large read is
/// let through and the next waits until the debt is paid at the rate of the limit.
class ReadBudgets {
public:
    explicit ReadBudgets(ReadLimits limits = {}) : limits(limits) {}

    /// Whether the account (when not empty) and the network may read now.
    bool MayRead(std::string_view accountID, std::string_view network, base::DateTime now);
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
    static void Add(Debts& debts, const std::string& key, std::int64_t perMinute,
                    std::int64_t bytes, base::DateTime now);

    const ReadLimits limits;
    std::mutex mutex;
    Debts byAccount;
    Debts byNetwork;
};

}  // namespace server
