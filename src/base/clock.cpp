/*
 * Tells the time from the newest ManualClock, or from the system if there is none, through one
 * atomic pointer.
 */
#include "base/clock.h"

#include <ctime>

namespace base {
namespace {

std::atomic<ManualClock*> manualClock = nullptr;

}  // namespace

DateTime UtcNow()
{
    if (const ManualClock* clock = manualClock) return DateTime(clock->ticks);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(DateTime::kUnixEpochTicks) + std::chrono::duration_cast<TimeSpan>(sinceEpoch);
}

DateTime LocalNow()
{
    return DateTime((UtcNow() + ZoneOffset()).Ticks(), DateTime::Kind::Local);
}

TimeSpan ZoneOffset()
{
    if (const ManualClock* clock = manualClock) return clock->zoneOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included.
    return std::chrono::seconds(local.tm_gmtoff);
}

ManualClock::ManualClock(DateTime start, TimeSpan zoneOffset)
    : ticks(start.Ticks()), zoneOffset(zoneOffset), replaced(manualClock.exchange(this))
{
}

// Puts back the clock it replaced, so nested clocks must be destroyed in reverse order of
// creation.
ManualClock::~ManualClock()
{
    manualClock = replaced;
}

}  // namespace base
