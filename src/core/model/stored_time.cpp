/*
 * Turns spans from the present UTC time into stored text, and such text back into seconds from
 * now.
 */
#include "core/model/stored_time.h"

#include "base/clock.h"

namespace core {

std::string TicksFromNow(base::TimeSpan span)
{
    return (base::UtcNow() + span).TicksText();
}

double SecondsUntil(std::string_view ticks)
{
    const auto moment = base::DateTime::FromTicksText(ticks);
    return moment ? base::TotalSeconds(*moment - base::UtcNow()) : 0;
}

}  // namespace core
