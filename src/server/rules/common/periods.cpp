/*
 * Numbers periods from the start of 2024, which is period 0 of each kind, and turns a number back
 * into the time when its period ends.
 */
#include "server/rules/common/periods.h"

namespace server {
namespace {

using std::chrono::days;

constexpr int kFirstYear = 2024;  // It began on a Monday.

base::DateTime Origin()
{
    return base::DateTime::FromCalendar({kFirstYear});
}

}  // namespace

int PeriodNumber(vorn::DatePeriod period, base::DateTime time)
{
    const base::CalendarDate date = time.Calendar();
    switch (period) {
        case vorn::DatePeriod::Day:
            // Rounds down, not toward zero: noon on 31 December 2023 is half a day before the
            // origin and gives -1, where a plain cast would put it in day 0 with 1 January.
            return static_cast<int>(floor<days>(time - Origin()).count());
        case vorn::DatePeriod::Week:
            return static_cast<int>(floor<std::chrono::weeks>(time - Origin()).count());
        case vorn::DatePeriod::Month:
            // March 2025 gives 12 * 1 + 3 - 1 = 14; PeriodEnd then adds 15 months to the origin
            // and gets 1 April 2025.
            return 12 * (date.year - kFirstYear) + date.month - 1;
        case vorn::DatePeriod::Year:
            return date.year - kFirstYear;
        case vorn::DatePeriod::AllTime:
            break;
    }
    return 0;
}

std::optional<base::DateTime> PeriodEnd(vorn::DatePeriod period, base::DateTime time)
{
    const int next = PeriodNumber(period, time) + 1;
    switch (period) {
        case vorn::DatePeriod::Day:
            return Origin() + days(next);
        case vorn::DatePeriod::Week:
            return Origin() + std::chrono::weeks(next);
        case vorn::DatePeriod::Month:
            return Origin().AddMonths(next);
        case vorn::DatePeriod::Year:
            return Origin().AddMonths(12 * next);
        case vorn::DatePeriod::AllTime:
            break;
    }
    return std::nullopt;
}

}  // namespace server
