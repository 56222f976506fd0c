/*
 * Declares the requests of the matchmaking cloud functions and ties them to their names. The
 * replies are the backend service's own wire types, not records defined here.
 */
#pragma once

#include <string>
#include <tuple>

#include "base/record.h"
#include "services/backend/wire/matchmaking.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"

namespace vorn {

/// Parameter of "GetMatchmakingList" and "GetMatchmakingQueue".
struct FunctionMatchmakingQueueRequest : FunctionBaseRequest {
    std::string Queue;  ///< Queue name.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Queue)
};

/// Parameter of "GetMatch".
struct FunctionMatchRequest : FunctionBaseRequest {
    // Sent along with the match ID, so a caller has to keep the queue's name to look up a match.
    std::string Queue;
    std::string MatchID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Queue, MatchID)
};

namespace AzureFunctions {

// Uses the same request as GetMatchmakingQueueMethod; only the reply type differs.
inline constexpr CloudFunction<FunctionMatchmakingQueueRequest, services::QueueList>
    GetMatchmakingListMethod{"GetMatchmakingList"};
inline constexpr CloudFunction<FunctionMatchmakingQueueRequest, services::QueueConfig>
    GetMatchmakingQueueMethod{"GetMatchmakingQueue"};
inline constexpr CloudFunction<FunctionMatchRequest, services::Match> GetMatchMethod{"GetMatch"};

inline constexpr std::tuple kMatchmakingFunctions{GetMatchmakingListMethod,
                                                  GetMatchmakingQueueMethod, GetMatchMethod};

}  // namespace AzureFunctions

}  // namespace vorn
