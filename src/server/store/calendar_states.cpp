/*
 * Keeps a player's progress in a reward calendar as one row per account and calendar; the
 * collected positions are stored as JSON text, so Row carries them between the table and
 * CalendarState.
 */
#include "server/store/calendar_states.h"

#include "base/json.h"
#include "server/sql/sql.h"

namespace server::store {
namespace {

struct Row {
    bool owned = false;
    int round = 0;
    std::string collected;
    int lastCollected = -1;

    RECORD_FIELDS(owned, round, collected, lastCollected)
};

}  // namespace

std::optional<CalendarState> FindCalendarState(Sql& sql, std::string_view accountID,
                                               std::string_view calendarID)
{
    const auto row = sql.First<Row>(
        "SELECT owned, round, collected, last_collected FROM calendar_states "
        "WHERE account_id = $1 AND calendar_id = $2",
        accountID, calendarID);
    if (!row) return std::nullopt;
    // Text that does not parse as a list of ints gives an empty `collected`; the other three
    // fields are kept.
    return CalendarState{.owned = row->owned,
                         .round = row->round,
                         .collected = base::FromJson<std::vector<int>>(row->collected).ValueOr({}),
                         .lastCollected = row->lastCollected};
}

void SaveCalendarState(Sql& sql, std::string_view accountID, std::string_view calendarID,
                       const CalendarState& state)
{
    // The first save inserts; later ones overwrite all four values, so the caller passes the whole
    // state and not just what changed.
    sql.Run(
        "INSERT INTO calendar_states VALUES ($1, $2, $3, $4, $5, $6) "
        "ON CONFLICT (account_id, calendar_id) "
        "DO UPDATE SET owned = $3, round = $4, collected = $5, last_collected = $6",
        accountID, calendarID, state.owned, state.round, base::ToJson(state.collected),
        state.lastCollected);
}

}  // namespace server::store
