/*
 * Defines what the calendar calls hand to their callers: each record adds the payload of one call
 * to the fields of VornBaseResult. The payloads reuse the calendar and reward records of the
 * backend replies, so a reply's content can be passed on without conversion. The purchase answer
 * also reports the price, split into a code and an integer value.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Answer of `GetAllAvailableCalendars`.
struct VornGetAllCalendarsResult : VornBaseResult {
    std::vector<CalendarInstance> Instances;

    DERIVED_RECORD_FIELDS(VornBaseResult, Instances)
};

/// Answer of `GetCalendarByID`.
struct VornGetCalendarResult : VornBaseResult {
    CalendarInstance Calendar;

    DERIVED_RECORD_FIELDS(VornBaseResult, Calendar)
};

/// Answer of `GrantCalendar`.
struct VornGrantCalendarResult : VornBaseResult {
    CalendarInstance NewCalendar;

    DERIVED_RECORD_FIELDS(VornBaseResult, NewCalendar)
};

/// Answer of `ResetCalendar`.
struct VornResetCalendarResult : VornBaseResult {
    CalendarInstance NewCalendar;  ///< After the reset.

    DERIVED_RECORD_FIELDS(VornBaseResult, NewCalendar)
};

/// Answer of `PickupReward`.
struct VornPickupCalendarReward : VornBaseResult {
    CalendarPosition UpdatedPosition;  ///< The collected day.
    // Empty when there is no reward to report, so check it apart from UpdatedPosition.
    std::optional<GrantRewardResult> RewardResult;

    DERIVED_RECORD_FIELDS(VornBaseResult, UpdatedPosition, RewardResult)
};

/// Answer of `PurchaseCalendar`.
struct VornPurchaseCalendarResult : VornBaseResult {
    CalendarInstance PurchasedInstance;
    std::string PriceCode;
    // Stays 0 with an empty PriceCode until it is filled, so a zero alone does not show that the
    // calendar was free.
    int PriceValue = 0;

    DERIVED_RECORD_FIELDS(VornBaseResult, PurchasedInstance, PriceCode, PriceValue)
};

}  // namespace vorn
