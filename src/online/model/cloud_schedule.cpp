/*
 * Spaces out writes to the backend through two device preferences: the time of the next cloud
 * save, kept as text, and a running count of wins.
 */
#include "online/model/cloud_schedule.h"

#include "base/text.h"
#include "core/model/stored_time.h"
#include "engine/storage/storage.h"

namespace online {
namespace {

constexpr std::string_view kNextSaveKey = "NextDateToSave";
constexpr std::string_view kWinsKey = "RaceLeaderboard";
constexpr std::chrono::minutes kSaveInterval{30};

}  // namespace

bool TakeCloudSaveTurn()
{
    const std::string date = engine::Prefs().GetString(kNextSaveKey);
    // Missing or unreadable text counts as no date: the call then stores a time one interval ahead
    // and returns false, so the wait starts over.
    const bool hasDate = base::ParseNumber<std::int64_t>(date).has_value();
    if (hasDate && core::SecondsUntil(date) > 0) return false;
    engine::Prefs().SetString(kNextSaveKey, core::TicksFromNow(kSaveInterval));
    return hasDate;
}

bool CountWin()
{
    const int counted = engine::Prefs().GetInt(kWinsKey);
    const bool isDue = counted >= kWinsPerUpdate;
    engine::Prefs().SetInt(kWinsKey, isDue ? 0 : counted + 1);
    return isDue;
}

void ForgetCountedWins()
{
    engine::Prefs().DeleteKey(kWinsKey);
}

}  // namespace online
