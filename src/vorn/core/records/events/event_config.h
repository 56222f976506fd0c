#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/actions/task_events.h"
#include "vorn/core/records/common/categories.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// Whether an event runs once or stays running for its duration.
NAMED_ENUM(EventDurationType, ONE_SHOT, DURABLE);

/// What starts an event.
NAMED_ENUM(EventExecuteType, MANUAL, BY_CRON_EXPRESSION);

/// The configuration and running state of one event.
struct EventMetaData : ICustomData<VornEventsCustomData> {
    std::string ID;
    std::string Category;
    EventDurationType DurationType = EventDurationType::ONE_SHOT;
    EventExecuteType ExecuteType = EventExecuteType::MANUAL;
    int DurationInSeconds = 0;
    bool CustomCron = false;
    std::optional<TaskEventContainer> StartTasks;
    std::optional<TaskEventContainer> EndTasks;
    bool IsRunning = false;
    bool InProccess = false;
    std::string InstanceID;
    std::optional<base::DateTime> StartDate;
    std::optional<base::DateTime> EndDate;

    RECORD_FIELDS(ID, Category, DurationType, ExecuteType, DurationInSeconds, CustomCron,
                  StartTasks, EndTasks, IsRunning, InProccess, InstanceID, StartDate, EndDate,
                  CustomDataClassName, CustomRawData)
};

/// The backend's event configuration.
struct EventsData {
    static constexpr char ALL_CATEGORY[] = "ALL";
    static constexpr char UNDEFINED_CATEGORY[] = "undefined";
    static constexpr int MinDurationInSeconds = 60;
    static constexpr int DefaultDurationInSeconds = 86400;

    vorn::Categories Categories;
    std::vector<EventMetaData> EventMetaList;

    std::vector<EventMetaData>& GetMetaList() { return EventMetaList; }
    /// None when two entries share an id, which is a configuration error.
    std::optional<base::OrderedMap<std::string, EventMetaData>> GetMetaDataAsDictionary() const;
    /// Appends an entry when the event has none.
    EventMetaData& GetMetaData(const std::string& eventID);
    void ApplyMetaData(const EventMetaData& metaData);
    void RemoveEvent(std::string_view eventID);

    void SetCategories(vorn::Categories categories) { Categories = std::move(categories); }
    std::vector<std::string> GetCategories() const;
    std::vector<std::string> GetCategoriesToSelect() const;

    RECORD_FIELDS(Categories, EventMetaList)
};

/// One line of the events' execution log.
struct EventExecutionLog {
    std::string EventID;
    std::string EventName;
    bool IsSuccess = false;
    std::string Message;
    std::optional<base::DateTime> LogDate;

    RECORD_FIELDS(EventID, EventName, IsSuccess, Message, LogDate)
};

/// The ids of the events that wait in the backend's queues.
struct EventQueueContainer {
    std::vector<std::string> ExecuteMessages;
    std::vector<std::string> StartMessages;
    std::vector<std::string> StopMessages;

    bool IsEventInQueue(const std::string& eventID) const;

    RECORD_FIELDS(ExecuteMessages, StartMessages, StopMessages)
};

}  // namespace vorn
