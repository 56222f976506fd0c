#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/record.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// A timed event as reported to the client. Dates are UTC.
struct VornEvent : ICustomData<VornEventsCustomData> {
    std::string ID;
    std::string InstanceID;  ///< The current run.
    std::string DisplayName;
    std::string Description;
    std::string CronExpression;
    std::string Category;
    bool IsRunning = false;
    std::optional<base::DateTime> LastRunTime;
    std::optional<base::DateTime> NextRunTime;
    std::optional<base::DateTime> StartDate;
    std::optional<base::DateTime> EndDate;

    RECORD_FIELDS(ID, InstanceID, DisplayName, Description, CronExpression, Category, IsRunning,
                  LastRunTime, NextRunTime, StartDate, EndDate, CustomDataClassName, CustomRawData)
};

}  // namespace vorn
