#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/events/event.h"

namespace vorn {

/// Query of `GetEvents`.
struct VornGetEventsRequest {
    bool ActiveOnly = false;
    std::string ByCategory;  ///< Empty for all.

    RECORD_FIELDS(ActiveOnly, ByCategory)
};

/// Answer of `GetEvents`.
struct VornGetEventsResult : VornBaseResult {
    std::vector<VornEvent> Events;

    DERIVED_RECORD_FIELDS(VornBaseResult, Events)
};

/// Answer of `GetEventByID`.
struct VornGetEventResult : VornBaseResult {
    VornEvent Event;

    DERIVED_RECORD_FIELDS(VornBaseResult, Event)
};

}  // namespace vorn
