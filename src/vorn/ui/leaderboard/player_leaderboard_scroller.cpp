/*
 * Copies a reply's list and appends the player's own entry only if no row has its ProfileID: A, B
 * with own C become A, B, C.
 */
#include "vorn/ui/leaderboard/player_leaderboard_scroller.h"

#include <algorithm>

namespace vorn {

REGISTER_COMPONENT(PlayerLeaderboardScroller);

std::vector<ProfileLeaderboardEntry> LeaderboardRows(const VornGetLeaderboardResult& result)
{
    std::vector<ProfileLeaderboardEntry> rows = result.Leaderboard;
    const auto& own = result.ProfileEntry;
    if (own && std::ranges::none_of(
                   rows, [&](const auto& row) { return row.ProfileID == own->ProfileID; })) {
        rows.push_back(*own);
    }
    return rows;
}

}  // namespace vorn
