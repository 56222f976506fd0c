/*
 * Leaderboard rows that extend a profile or clan entity with a position and a value. The static
 * functions build a row from an entity that may be absent.
 */
#pragma once

#include <optional>

#include "base/record.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// A profile's row on a leaderboard.
struct ProfileLeaderboardEntry : ProfileEntity {
    int StatisticPosition = 0;  ///< From 0.
    int StatisticValue = 0;

    // An absent profile gives a row with a default entity, which still keeps its position and
    // value.
    static ProfileLeaderboardEntry FromProfileEntity(const std::optional<ProfileEntity>& profile,
                                                     int position, int value)
    {
        // Filled in order: base, position, value. Both numbers are int, so swapping them would
        // compile.
        return {profile.value_or(ProfileEntity{}), position, value};
    }

    DERIVED_RECORD_FIELDS(ProfileEntity, StatisticPosition, StatisticValue)
};

/// A clan's row on a leaderboard.
struct ClanLeaderboardEntry : ClanEntity {
    int StatisticPosition = 0;  ///< From 0.
    int StatisticValue = 0;

    static ClanLeaderboardEntry FromClanEntity(const std::optional<ClanEntity>& clan, int position,
                                               int value)
    {
        return {clan.value_or(ClanEntity{}), position, value};
    }

    DERIVED_RECORD_FIELDS(ClanEntity, StatisticPosition, StatisticValue)
};

}  // namespace vorn
