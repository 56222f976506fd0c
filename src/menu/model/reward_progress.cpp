/*
 * Decides when the daily, ad-offer and play-time rewards fall due.
 */
#include "menu/model/reward_progress.h"

#include <algorithm>

#include "core/model/stored_time.h"

namespace menu {

std::string DailyRewardPlayerData::Yesterday()
{
    return core::TicksFromNow(-std::chrono::days(1));
}

bool DailyRewardPlayerData::IsDue() const
{
    return !IsFinished() && core::SecondsUntil(nextRewardDate) <= 0;
}

bool AdOfferPlayerData::RenewIfDue()
{
    if (core::SecondsUntil(nextDate) > 0) return false;
    // The first call only dates the period and leaves the progress alone; later ones start the
    // ladder again.
    if (!nextDate.empty()) current = 0;
    nextDate = core::TicksFromNow(std::chrono::days(1));
    return true;
}

int PlayTimeProgress::ConvertTimeInRewards(double seconds)
{
    // Counts the thresholds reached, an exact hit included: 300 seconds give 1, 700 give 2.
    return static_cast<int>(std::ranges::upper_bound(kThresholds, seconds) - kThresholds.begin());
}

}  // namespace menu
