#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"
#include "services/backend/wire/matchmaking.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/matchmaking/matchmaking.h"

namespace vorn {

/// Query of `FindMatch`.
struct VornFindMatchRequest {
    std::string QueueName;
    std::optional<int> WaitTime;  ///< Seconds; absent for the default.
    std::string StringEqualityValue;
    double DifferenceValue = 0;

    RECORD_FIELDS(QueueName, WaitTime, StringEqualityValue, DifferenceValue)
};

/// Raised when the player's ticket is matched.
struct VornStartMatchResult {
    std::string MatchID;
    std::string TicketID;
    std::string QueueName;
    std::vector<VornMatchmakingPlayer> Players;

    RECORD_FIELDS(MatchID, TicketID, QueueName, Players)
};

/// Answer of `FindMatch`.
struct VornFindMatchResult : VornBaseResult {
    std::string TicketID;
    base::DateTime CreatedDate;  ///< Creation of the ticket.
    VornMatchmakingQueue Queue;

    DERIVED_RECORD_FIELDS(VornBaseResult, TicketID, CreatedDate, Queue)
};

/// Answer of `GetMatchmakingQueuesList`.
struct VornGetMatchmakingListResult : VornBaseResult {
    std::vector<VornMatchmakingQueue> Queues;

    DERIVED_RECORD_FIELDS(VornBaseResult, Queues)
};

/// Answer of `GetMatchmakingQueue`.
struct VornGetQueueResult : VornBaseResult {
    VornMatchmakingQueue Queue;

    DERIVED_RECORD_FIELDS(VornBaseResult, Queue)
};

/// Answer of `GetMatch`.
struct VornGetMatchResult : VornBaseResult {
    std::string ArrangementString;
    std::string MatchId;
    std::vector<VornMatchmakingPlayer> Members;  ///< One per match member.
    std::vector<std::string> RegionPreferences;
    std::optional<services::MatchServer> ServerDetails;

    DERIVED_RECORD_FIELDS(VornBaseResult, ArrangementString, MatchId, Members, RegionPreferences,
                          ServerDetails)
};

}  // namespace vorn
