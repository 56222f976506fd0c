/*
 * Splits a duration into clock fields by repeated whole division: 3661 seconds give "01h:01m:01s".
 */
#include "cars/model/values/value_format.h"

#include <fmt/format.h>

#include "base/rounding.h"

namespace cars {

std::string ValueFormat::ValueInTimerFormat(double time)
{
    const int seconds = base::TruncateToInt(time);
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    const int days = hours / 24;
    // Without hours, minutes are below 60 and need no remainder; the longer forms do.
    if (hours <= 0) return fmt::format("{:02}m:{:02}s", minutes, seconds % 60);
    if (days == 0) return fmt::format("{:02}h:{:02}m:{:02}s", hours, minutes % 60, seconds % 60);
    return fmt::format("{:02}d:{:02}h:{:02}m:{:02}s", days, hours % 24, minutes % 60, seconds % 60);
}

}  // namespace cars
