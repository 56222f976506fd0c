/*
 * Derives a wait from how many misses are still inside the window. Old misses are dropped from the
 * front only, which relies on their being added in order of time.
 */
#include "server/rooms/miss_budget.h"

#include <algorithm>

namespace server {

base::TimeSpan MissBudget::Wait(const MissLimits& limits, base::DateTime now)
{
    Forget(limits, now);
    const int count = static_cast<int>(misses.size());
    if (count < limits.freeMisses) return {};
    if (count >= limits.mostMisses) return misses.front() + limits.window - now;

    base::TimeSpan wait = limits.firstWait;
    // With 3 free misses, a first wait of 2 s and a longest of 10 s, five misses give 8 s; six
    // reach 16 s, which is cut to 10 s below.
    for (int beyond = count - limits.freeMisses; beyond > 0 && wait < limits.longestWait;
         --beyond) {
        wait *= 2;
    }
    // Time already passed since the last miss counts towards the wait.
    return std::max(base::TimeSpan{}, misses.back() + std::min(wait, limits.longestWait) - now);
}

void MissBudget::Miss(const MissLimits& limits, base::DateTime now)
{
    Forget(limits, now);
    misses.push_back(now);
    while (std::ssize(misses) > limits.mostMisses) {
        misses.pop_front();
    }
}

void MissBudget::TakeBack(base::DateTime at)
{
    const auto found = std::find(misses.rbegin(), misses.rend(), at);
    // A reverse iterator's base is one element further on, hence the next.
    if (found != misses.rend()) misses.erase(std::next(found).base());
}

bool MissBudget::IsClear(const MissLimits& limits, base::DateTime now) const
{
    return misses.empty() || misses.back() + limits.window <= now;
}

void MissBudget::Forget(const MissLimits& limits, base::DateTime now)
{
    while (!misses.empty() && misses.front() + limits.window <= now) {
        misses.pop_front();
    }
}

}  // namespace server
