#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/leaderboard/leaderboard_entry.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// Query of the profile leaderboards.
struct VornGetLeaderboardRequest {
    std::string StatisticName;
    std::optional<VornProfileConstraints> Constraints;
    int MaxCount = 0;
    int StartPosition = 0;
    std::optional<int> Version;  ///< A past version of the board; absent for the current one.

    RECORD_FIELDS(StatisticName, Constraints, MaxCount, StartPosition, Version)
};

/// Query of the leaderboard of experience.
struct VornGetLevelLeaderboardRequest {
    std::optional<VornProfileConstraints> Constraints;
    int MaxCount = 0;
    int StartPosition = 0;
    std::optional<int> Version;

    VornGetLeaderboardRequest ToLeaderboardRequest() const
    {
        return {StatisticKeys::PlayerExpirienceStatistic, Constraints, MaxCount, StartPosition,
                Version};
    }

    RECORD_FIELDS(Constraints, MaxCount, StartPosition, Version)
};

/// Query of the clan leaderboards.
struct VornGetClanLeaderboardRequest {
    std::string StatisticName;
    std::optional<VornClanConstraints> Constraints;
    int MaxCount = 0;
    int StartPosition = 0;
    std::optional<int> Version;

    RECORD_FIELDS(StatisticName, Constraints, MaxCount, StartPosition, Version)
};

/// Answer of every profile and level leaderboard call.
struct VornGetLeaderboardResult : VornBaseResult {
    std::vector<ProfileLeaderboardEntry> Leaderboard;
    std::optional<ProfileLeaderboardEntry> ProfileEntry;  ///< The asking profile's own entry.
    std::optional<base::DateTime> NextReset;              ///< Next reset of the statistic.
    int Version = 0;                                      ///< Version shown.

    DERIVED_RECORD_FIELDS(VornBaseResult, Leaderboard, ProfileEntry, NextReset, Version)
};

/// Answer of `GetClanLeaderboard` and `GetLeaderboardAroundClan`.
struct VornGetClanLeaderboardResult : VornBaseResult {
    std::vector<ClanLeaderboardEntry> Leaderboard;
    std::optional<ClanLeaderboardEntry> ClanEntry;  ///< The clan's own entry.
    std::optional<base::DateTime> NextReset;
    int Version = 0;

    DERIVED_RECORD_FIELDS(VornBaseResult, Leaderboard, ClanEntry, NextReset, Version)
};

/// Answer of `UpdateStatisticPoint` and `AddStatisticPoint`.
struct VornUpdateStatisticResult : VornBaseResult {
    std::string ProfileID;
    std::string StatisticName;
    int StatisticValue = 0;     ///< The value after the change.
    int StatisticPosition = 0;  ///< The profile's position after it.

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, StatisticName, StatisticValue,
                          StatisticPosition)
};

/// Answer of `UpdateClanStatisticPoint` and `AddClanStatisticPoint`.
struct VornUpdateClanStatisticResult : VornBaseResult {
    std::string ClanID;
    std::string StatisticName;
    int StatisticValue = 0;
    int StatisticPosition = 0;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanID, StatisticName, StatisticValue, StatisticPosition)
};

}  // namespace vorn
