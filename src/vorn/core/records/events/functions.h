#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/events/event.h"

namespace vorn {

/// Parameter of "GetVornEventsMethod" and "GetEventBadge".
struct FunctionGetVornEventsRequest : FunctionBaseRequest {
    bool ActiveOnly = false;
    std::string ByCategory;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ActiveOnly, ByCategory)
};

/// Parameter of "GetVornEventByID".
struct FunctionGetVornEventRequest : FunctionBaseRequest {
    std::string EventID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EventID)
};

/// Reply of "GetVornEventsMethod".
struct FunctionGetVornEventsResult {
    std::vector<VornEvent> Events;

    RECORD_FIELDS(Events)
};

/// Reply of "GetVornEventByID".
struct FunctionGetVornEventResult {
    VornEvent Event;

    RECORD_FIELDS(Event)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionGetVornEventsRequest, FunctionGetVornEventsResult>
    GetVornEventsMethod{"GetVornEventsMethod"};
inline constexpr CloudFunction<FunctionGetVornEventRequest, FunctionGetVornEventResult>
    GetVornEventByIDMethod{"GetVornEventByID"};
inline constexpr CloudFunction<FunctionGetVornEventsRequest, FunctionBadgeResult>
    GetEventBadgeMethod{"GetEventBadge"};

inline constexpr std::tuple kEventsFunctions{GetVornEventsMethod, GetVornEventByIDMethod,
                                             GetEventBadgeMethod};

}  // namespace AzureFunctions

}  // namespace vorn
