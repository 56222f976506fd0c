/*
 * Sends each calendar operation to the backend and hands the two callbacks on untouched. Most
 * operations name a cloud function and go through Execute with a record built by Request; buying
 * goes through Call to the purchase endpoint instead. No reply is read or kept here, so results
 * and failures are the caller's to handle.
 */
#include "vorn/progression/calendar/fab_calendar.h"

#include "vorn/core/records/common/keys.h"
#include "vorn/core/text/date_utils.h"

namespace vorn {
namespace {

/// Taken at the time of each call, as the zone can change while the game runs.
FunctionCalendarRequest Request(const std::string& profileID, const std::string& calendarID = {})
{
    // The inner braces fill the nested part that holds the profile ID. When calendarID is left out
    // it is sent empty, as in the two calls that concern no single calendar.
    return {{profileID}, calendarID, DateUtils::GetZoneOffset()};
}

}  // namespace

void FabCalendar::GetAllAvailableCalendars(const std::string& profileID,
                                           Completion<FunctionAllCalendarsResult> onReply,
                                           OnFailed onFailed)
{
    Execute(AzureFunctions::GetAllCalendarsMethod, Request(profileID), onReply, onFailed);
}

void FabCalendar::GetCalendarByID(const std::string& profileID, const std::string& calendarID,
                                  Completion<CalendarInstance> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetCalendarMethod, Request(profileID, calendarID), onReply, onFailed);
}

void FabCalendar::PickupReward(const std::string& profileID, const std::string& calendarID,
                               int index, Completion<FunctionPickupCalendarRewardResult> onReply,
                               OnFailed onFailed)
{
    // The common request becomes the first part of a larger record and the index the second. For
    // index 4 the record holds the profile, the calendar, the zone offset and 4; the index is
    // neither shifted nor range-checked here.
    Execute(AzureFunctions::PickupCalendarRewardMethod, {Request(profileID, calendarID), index},
            onReply, onFailed);
}

void FabCalendar::ResetCalendar(const std::string& profileID, const std::string& calendarID,
                                Completion<CalendarInstance> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::ResetCalendarMethod, Request(profileID, calendarID), onReply, onFailed);
}

void FabCalendar::GetCalendarBadge(const std::string& profileID,
                                   Completion<FunctionBadgeResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetCalendarBadgeMethod, Request(profileID), onReply, onFailed);
}

void FabCalendar::GrantCalendar(const std::string& profileID, const std::string& calendarID,
                                Completion<CalendarInstance> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GrantCalendarMethod, Request(profileID, calendarID), onReply, onFailed);
}

void FabCalendar::PrePurchaseValidation(
    const std::string& profileID, const std::string& calendarID,
    Completion<FunctionCalendarPurchaseValidationResult> onReply, OnFailed onFailed)
{
    // Has to be answered before PurchaseCalendar is called, since its reply holds the currency and
    // price that the purchase must state.
    Execute(AzureFunctions::PreCalendarPurchaseProccessMethod, Request(profileID, calendarID),
            onReply, onFailed);
}

void FabCalendar::PurchaseCalendar(const std::string& calendarID, const std::string& currencyCode,
                                   int currencyValue,
                                   Completion<services::PurchaseReply> onPurchase,
                                   OnFailed onFailed)
{
    // The calendar's ID doubles as the item ID in the calendar catalog. This request includes no
    // profile ID or zone offset, and the currency and price go out just as the caller gave them.
    Call(services::endpoints::kPurchase,
         {.CatalogID = CatalogKeys::CalendarCatalogID,
          .ItemID = calendarID,
          .CurrencyCode = currencyCode,
          .Price = currencyValue},
         onPurchase, onFailed);
}

}  // namespace vorn
