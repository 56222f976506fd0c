#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/record.h"

namespace vorn {

/// One balance, which may refill over time.
struct VornCurrency {
    std::string Code;
    int Value = 0;
    bool Rechargeable = false;
    int MaxRecharge = 0;
    std::optional<base::DateTime> RechargeTime;  ///< The next refill.
    int SecondsToRecharge = 0;                   ///< The refill interval.

    /// Negative once the time has passed.
    int GetSecondsToNextRecharge() const;
    bool IsMaxRecharge() const { return Rechargeable && Value >= MaxRecharge; }
    /// "7", or "3/5" for a rechargeable currency.
    std::string ToString() const;

    static VornCurrency Default(std::string code) { return Create(std::move(code), 0); }
    static VornCurrency Create(std::string code, std::uint32_t value);

    RECORD_FIELDS(Code, Value, Rechargeable, MaxRecharge, RechargeTime, SecondsToRecharge)
};

}  // namespace vorn
