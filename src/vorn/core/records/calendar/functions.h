/*
 * Describes the calendar calls to the backend as typed pairs: each constant ties a request record
 * and a reply record to a function name. The requests build on one another, from the common base
 * to a calendar id with a time zone, and then to a day index for collecting a reward. The replies
 * carry a whole calendar, a list of them, a badge, a price, or the collected day with its reward.
 * The constants are gathered in one tuple at the end, so other code can go through the whole set
 * at compile time.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Parameter of "GetAllCalendars" and related calls.
struct FunctionCalendarRequest : FunctionBaseRequest {
    std::string CalendarID;
    // Milliseconds, not minutes or hours: two hours are 7,200,000. Even fourteen hours,
    // 50,400,000, fit in a 32-bit int.
    int TimeZone = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, CalendarID, TimeZone)
};

/// Parameter of "PickupCalendarReward".
struct FunctionCalendarRewardRequest : FunctionCalendarRequest {
    int Index = 0;  ///< The day position collected.

    // Lists just the member added here. CalendarID and TimeZone come from the list of the direct
    // base named first.
    DERIVED_RECORD_FIELDS(FunctionCalendarRequest, Index)
};

/// Reply of "GetAllCalendars".
struct FunctionAllCalendarsResult {
    std::vector<CalendarInstance> Instances;

    RECORD_FIELDS(Instances)
};

/// Reply of "PickupCalendarReward".
struct FunctionPickupCalendarRewardResult {
    // May be absent, so test it before reading; UpdatedPosition is a plain member and is present
    // either way.
    std::optional<GrantRewardResult> RewardResult;
    CalendarPosition UpdatedPosition;

    RECORD_FIELDS(RewardResult, UpdatedPosition)
};

/// Reply of "PreCalendarPurchaseProccess".
struct FunctionCalendarPurchaseValidationResult {
    VornPrice Price;  ///< The price to pay.

    RECORD_FIELDS(Price)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionCalendarRewardRequest, FunctionPickupCalendarRewardResult>
    PickupCalendarRewardMethod{"PickupCalendarReward"};
// The reset, get and grant constants share one type, so the compiler does not notice if they are
// swapped. The name string is what tells them apart.
inline constexpr CloudFunction<FunctionCalendarRequest, CalendarInstance> ResetCalendarMethod{
    "ResetCalendar"};
inline constexpr CloudFunction<FunctionCalendarRequest, CalendarInstance> GetCalendarMethod{
    "GetCalendar"};
inline constexpr CloudFunction<FunctionCalendarRequest, FunctionAllCalendarsResult>
    GetAllCalendarsMethod{"GetAllCalendars"};
inline constexpr CloudFunction<FunctionCalendarRequest, FunctionBadgeResult> GetCalendarBadgeMethod{
    "GetCalendarBadge"};
inline constexpr CloudFunction<FunctionCalendarRequest, CalendarInstance> GrantCalendarMethod{
    "GrantCalendar"};
inline constexpr CloudFunction<FunctionCalendarRequest, FunctionCalendarPurchaseValidationResult>
    PreCalendarPurchaseProccessMethod{"PreCalendarPurchaseProccess"};

// A tuple rather than an array, because the request and reply types differ between elements. The
// list is kept by hand: a constant added above must be added here too, or code that goes through
// the tuple misses it.
inline constexpr std::tuple kCalendarFunctions{PickupCalendarRewardMethod,
                                               ResetCalendarMethod,
                                               GetCalendarMethod,
                                               GetAllCalendarsMethod,
                                               GetCalendarBadgeMethod,
                                               GrantCalendarMethod,
                                               PreCalendarPurchaseProccessMethod};

}  // namespace AzureFunctions

}  // namespace vorn
