#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "services/backend/wire/matchmaking.h"

namespace vorn {

/// Whether players meet alone or in teams.
NAMED_ENUM(MatchmakingMode, Single, Team);

/// One queue, and which of the package's rules it matches by.
struct VornMatchmakingQueue {
    std::string QueueName;
    MatchmakingMode Mode = MatchmakingMode::Single;
    int PlayersCount = 0;  ///< In one match.
    bool IsLevelEquality = false;
    bool IsStringEquality = false;
    bool IsLevelDifference = false;
    bool IsValueDifference = false;

    bool IsDuel() const { return PlayersCount == 2; }
    static VornMatchmakingQueue FromMatchConfig(const services::QueueConfig& config);

    RECORD_FIELDS(QueueName, Mode, PlayersCount, IsLevelEquality, IsStringEquality,
                  IsLevelDifference, IsValueDifference)
};

/// What a ticket tells the queue's rules; values that the queue does not use stay empty.
struct VornPlayerAttributes {
    std::string ProfileID;
    std::string LevelEquality;
    std::string MatchmakingStringEquality;
    std::optional<double> LevelDifference;
    std::optional<double> ValueDifference;

    RECORD_FIELDS(ProfileID, LevelEquality, MatchmakingStringEquality, LevelDifference,
                  ValueDifference)
};

/// One member of a match.
struct VornMatchmakingPlayer {
    std::string ProfileID;
    std::string PlayerEntityID;
    std::string Team;

    static VornMatchmakingPlayer FromFabModel(const services::MatchMember& member);

    RECORD_FIELDS(ProfileID, PlayerEntityID, Team)
};

}  // namespace vorn
