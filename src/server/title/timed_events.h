#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"
#include "server/title/cron_schedule.h"
#include "vorn/core/records/common/categories.h"
#include "vorn/core/records/events/event_config.h"

namespace server {

/// One timed event of the title. Its runs follow from the clock alone: a scheduled event starts at
/// each firing of its cron expression, a manual one runs from its start to its end date.
struct TimedEvent {
    std::string ID;
    std::string Category;
    std::string DisplayName;
    std::string Description;
    vorn::EventExecuteType ExecuteType = vorn::EventExecuteType::MANUAL;
    std::string CronExpression;
    vorn::EventDurationType DurationType = vorn::EventDurationType::DURABLE;
    int DurationInSeconds = 0;                ///< Of a durable event's run; 0 for a day.
    std::optional<base::DateTime> StartDate;  ///< Of a manual event.
    std::optional<base::DateTime> EndDate;    ///< Of a manual event.
    std::string CustomDataClassName;
    std::string CustomRawData;

    std::optional<CronSchedule> schedule;  ///< Read from CronExpression.

    RECORD_FIELDS(ID, Category, DisplayName, Description, ExecuteType, CronExpression, DurationType,
                  DurationInSeconds, StartDate, EndDate, CustomDataClassName, CustomRawData)
};

struct TimedEvents {
    vorn::Categories Categories;
    std::vector<TimedEvent> Events;

    /// Throws base::ContentError for a wrong file.
    static TimedEvents Load(const std::filesystem::path& file);

    RECORD_FIELDS(Categories, Events)
};

}  // namespace server
