#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"

namespace vorn {

/// A profile's picture.
struct AvatarInfo {
    std::string AvatarURL;
    std::string AvatarID;  ///< The game keeps the player's rank here, counted from 1.

    RECORD_FIELDS(AvatarURL, AvatarID)
};

/// The level of a profile or clan, in short.
struct EntityLevelInfo {
    std::optional<int> Expirience;
    std::optional<int> Level;

    RECORD_FIELDS(Expirience, Level)
};

/// One statistic and its place on the leaderboard.
struct StatisticEntryInfo {
    int Value = 0;
    int Position = 0;

    RECORD_FIELDS(Value, Position)
};

/// The statistics of a profile or clan, by name.
struct StatisticsInfo {
    base::OrderedMap<std::string, StatisticEntryInfo> Statistics;

    RECORD_FIELDS(Statistics)
};

/// The key/value data of a profile or clan.
struct DataInfo {
    base::OrderedMap<std::string, std::string> Data;

    RECORD_FIELDS(Data)
};

/// Whether a player is online, or how long ago.
struct OnlineStatusData {
    bool IsOnline = false;
    base::DateTime LastUpdate;
    base::DateTime ServerTime;
    std::int64_t LastSeenOnlineTimeStamp = 0;  ///< Time since last online (ms).

    base::TimeSpan LastSeenOnline() const;

    RECORD_FIELDS(IsOnline, LastUpdate, ServerTime, LastSeenOnlineTimeStamp)
};

}  // namespace vorn
