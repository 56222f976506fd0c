#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace server {

/// A five-field schedule: minute, hour, day of the month, month and day of the week, in UTC. A
/// field is "*", or a list of numbers and ranges ("1-5"), each with an optional step ("*/3").
/// Months and days may be named (JAN, FRI); Sunday is 0 or 7. When both day fields are limited, a
/// day that matches either one fires, as in every cron.
class CronSchedule {
public:
    static std::optional<CronSchedule> Parse(std::string_view text);

    /// The first firing strictly after `time`; none when there is none within five years.
    std::optional<base::DateTime> NextAfter(base::DateTime time) const;
    /// The last firing at or before `time`, within five years.
    std::optional<base::DateTime> LastAtOrBefore(base::DateTime time) const;

private:
    bool FiresOn(base::DateTime day) const;

    std::bitset<60> minutes;
    std::bitset<24> hours;
    std::bitset<32> monthDays;  ///< 1 to 31.
    std::bitset<13> months;     ///< 1 to 12.
    std::bitset<7> weekDays;    ///< 0 is Sunday.
    bool anyMonthDay = true;
    bool anyWeekDay = true;
};

}  // namespace server
