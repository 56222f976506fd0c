#pragma once

#include <atomic>

#include "base/date_time.h"

namespace base {

/// The wall clock: the system's, unless a ManualClock exists. Nothing else reads the time.
DateTime UtcNow();
DateTime LocalNow();
/// Local time minus UTC.
TimeSpan ZoneOffset();

/// Stands in for the system's clock while it lives, and moves only when told.
class ManualClock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCalendar({2025, 6, 2, 12}),
                         TimeSpan zoneOffset = {});
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Set(DateTime utc) { ticks = utc.Ticks(); }
    void Advance(TimeSpan span) { ticks += span.count(); }

private:
    friend DateTime UtcNow();
    friend TimeSpan ZoneOffset();

    std::atomic<std::int64_t> ticks;
    TimeSpan zoneOffset;
    ManualClock* replaced;
};

}  // namespace base
