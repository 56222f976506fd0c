#include "vorn/core/records/currency/currency.h"

#include <algorithm>
#include <climits>

#include "base/clock.h"
#include "base/rounding.h"

namespace vorn {

int VornCurrency::GetSecondsToNextRecharge() const
{
    if (!Rechargeable || !RechargeTime) return 0;
    const bool isLocal = RechargeTime->GetKind() == base::DateTime::Kind::Local;
    const auto now = isLocal ? base::LocalNow() : base::UtcNow();
    return base::TruncateToInt(base::TotalSeconds(*RechargeTime - now));
}

std::string VornCurrency::ToString() const
{
    return std::to_string(Value) + (Rechargeable ? "/" + std::to_string(MaxRecharge) : "");
}

VornCurrency VornCurrency::Create(std::string code, std::uint32_t value)
{
    return {std::move(code), static_cast<int>(std::min<std::uint32_t>(value, INT_MAX))};
}

}  // namespace vorn
