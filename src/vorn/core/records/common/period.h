#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/record.h"

namespace vorn {

/// Length of a limit or reset period.
NAMED_ENUM(DatePeriod, Day, Week, Month, Year, AllTime);

/// A stretch of local time; a new one runs from now for a calendar month.
struct Period {
    base::DateTime Start = base::LocalNow();
    base::DateTime End = Start.AddMonths(1);

    RECORD_FIELDS(Start, End)
};

/// The player's state of one periodic check-in.
struct PeriodState {
    std::string PeriodID;
    DatePeriod Period = DatePeriod::Day;
    bool CheckinAvailable = false;
    int TotalPassedPeriod = 0;
    int CheckinIndex = 0;
    int SecondsToNextCheckin = 0;
    bool HasAnyCheckin = false;
    std::optional<base::DateTime> NextCheckIn;
    std::string RawData;  ///< Free text stored with the state.

    static PeriodState GetDefault(std::string periodID, DatePeriod period);

    RECORD_FIELDS(PeriodID, Period, CheckinAvailable, TotalPassedPeriod, CheckinIndex,
                  SecondsToNextCheckin, HasAnyCheckin, NextCheckIn, RawData)
};

}  // namespace vorn
