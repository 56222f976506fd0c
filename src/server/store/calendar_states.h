#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

/// How far one player has come with one reward calendar. Days count from 2024-01-01 (UTC).
struct CalendarState {
    bool owned = false;  ///< Bought or granted; free calendars need no such mark.
    int round = 0;  ///< The week, the month or the first day of the run that `collected` is of.
    std::vector<int> collected;  ///< The positions whose rewards were taken in that round.
    int lastCollected = -1;      ///< The day of the latest collection.

    RECORD_FIELDS(owned, round, collected, lastCollected)
};

std::optional<CalendarState> FindCalendarState(Sql& sql, std::string_view accountID,
                                               std::string_view calendarID);
void SaveCalendarState(Sql& sql, std::string_view accountID, std::string_view calendarID,
                       const CalendarState& state);

}  // namespace server::store
