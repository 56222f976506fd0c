#pragma once

#include <deque>

#include "base/date_time.h"

namespace server {

/// How tries that find nothing are paid for, over a sliding window.
struct MissLimits {
    int freeMisses = 3;          ///< Cost nothing.
    base::TimeSpan firstWait;    ///< Before the try after the first miss beyond the free ones.
    base::TimeSpan longestWait;  ///< The wait doubles with each further miss, up to this.
    int mostMisses = 10;         ///< Beyond it, each try waits until the oldest miss is forgotten.
    base::TimeSpan window;       ///< How long a miss is remembered.
};

/// The misses of one connection or one network address.
class MissBudget {
public:
    /// How long from `now` until the next try may be made; zero for at once.
    base::TimeSpan Wait(const MissLimits& limits, base::DateTime now);
    void Miss(const MissLimits& limits, base::DateTime now);
    /// Forgets the miss made at `at`, if it is still remembered.
    void TakeBack(base::DateTime at);
    /// Remembers nothing any more.
    bool IsClear(const MissLimits& limits, base::DateTime now) const;

private:
    void Forget(const MissLimits& limits, base::DateTime now);

    std::deque<base::DateTime> misses;  ///< Oldest first; no more than the most counted.
};

}  // namespace server
