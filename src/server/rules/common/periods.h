#pragma once

#include <optional>

#include "vorn/core/records/common/period.h"

namespace server {

/// Counts the periods: days from midnight, weeks from Monday, calendar months and years.
int PeriodNumber(vorn::DatePeriod period, base::DateTime time);
/// When the period that holds `time` gives way to the next; never for AllTime.
std::optional<base::DateTime> PeriodEnd(vorn::DatePeriod period, base::DateTime time);

}  // namespace server
