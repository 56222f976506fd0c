#pragma once

#include <vector>

#include "vorn/core/records/leaderboard/results.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// The pooled list of a player leaderboard; its records go by the player's id.
class PlayerLeaderboardScroller
    : public PreloadScroller<ProfileLeaderboardEntry, &ProfileLeaderboardEntry::ProfileID> {
    float DeltaToPreload() const override { return 0.75f; }
};

/// The rows of a reply: its list, and the asking player's own entry at the end when the list does
/// not hold it, so that every player sees a row of their own.
std::vector<ProfileLeaderboardEntry> LeaderboardRows(const VornGetLeaderboardResult& result);

}  // namespace vorn
