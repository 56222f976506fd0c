#pragma once

#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/actions/stored_event.h"

namespace vorn {

/// What a clan action does.
NAMED_ENUM(ClanEventType, SET_CUSTOM_DATA, UPDATE_STATISTIC_VALUE, ADD_STATISTIC_VALUE,
           EXECUTE_FUNCTION);

/// An action that the backend runs for a clan, for example on completing a task.
using ClanEvent = StoredEvent<ClanEventType>;
using ClanEventContainer = EventContainer<ClanEvent>;

/// The content of SET_CUSTOM_DATA.
struct ClanSetCustomDataEvent : ClanEvent {
    std::string DataKey;
    std::string DataValue;

    DERIVED_RECORD_FIELDS(ClanEvent, DataKey, DataValue)
};

/// The content of UPDATE_STATISTIC_VALUE.
struct ClanUpdateStatisticEvent : ClanEvent {
    std::string StatisticName;
    int StatisticValue = 0;

    DERIVED_RECORD_FIELDS(ClanEvent, StatisticName, StatisticValue)
};

/// The content of ADD_STATISTIC_VALUE.
struct ClanAddStatisticEvent : ClanEvent {
    std::string StatisticName;
    int StatisticValue = 0;

    DERIVED_RECORD_FIELDS(ClanEvent, StatisticName, StatisticValue)
};

/// The content of EXECUTE_FUNCTION.
struct ClanExecuteFunctionEvent : ClanEvent {
    std::string FunctionName;
    std::string RequestRaw;  ///< JSON text.

    DERIVED_RECORD_FIELDS(ClanEvent, FunctionName, RequestRaw)
};

}  // namespace vorn
