/*
 * Declares the requests that the calendar module sends, as an interface and its implementation.
 * Every method is asynchronous and answers through onReply or its purchase counterpart, with
 * failures going to onFailed. The module holds the implementation through an IFabCalendar pointer,
 * so it can call only what the interface declares. Buying a calendar takes PrePurchaseValidation,
 * then PurchaseCalendar, and then GetCalendarByID to read the calendar back.
 */
#pragma once

#include <string>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/calendar/functions.h"

namespace vorn {

/// The backend calls of the calendar module. Each cloud function is told the device's time zone.
class IFabCalendar {
public:
    virtual void GetAllAvailableCalendars(const std::string& profileID,
                                          Completion<FunctionAllCalendarsResult> onReply,
                                          OnFailed onFailed) = 0;
    virtual void GetCalendarByID(const std::string& profileID, const std::string& calendarID,
                                 Completion<CalendarInstance> onReply, OnFailed onFailed) = 0;
    // `index` is the day's `Position`, handed down unchanged from the module's positionIndex.
    virtual void PickupReward(const std::string& profileID, const std::string& calendarID,
                              int index, Completion<FunctionPickupCalendarRewardResult> onReply,
                              OnFailed onFailed) = 0;
    // Answers with the calendar itself and not a wrapping record, so the module can pass the same
    // instance to its event and its result. GrantCalendar does likewise.
    virtual void ResetCalendar(const std::string& profileID, const std::string& calendarID,
                               Completion<CalendarInstance> onReply, OnFailed onFailed) = 0;
    // Takes no calendar ID: the count is asked for the player and not for one calendar.
    virtual void GetCalendarBadge(const std::string& profileID,
                                  Completion<FunctionBadgeResult> onReply, OnFailed onFailed) = 0;
    virtual void GrantCalendar(const std::string& profileID, const std::string& calendarID,
                               Completion<CalendarInstance> onReply, OnFailed onFailed) = 0;
    // The reply's `Price` supplies both the currencyCode and the currencyValue that
    // PurchaseCalendar takes, so the module needs no price of its own.
    virtual void PrePurchaseValidation(const std::string& profileID, const std::string& calendarID,
                                       Completion<FunctionCalendarPurchaseValidationResult> onReply,
                                       OnFailed onFailed) = 0;
    /// Buys the calendar from the calendar catalog; the answer holds nothing that the module reads.
    virtual void PurchaseCalendar(const std::string& calendarID, const std::string& currencyCode,
                                  int currencyValue, Completion<services::PurchaseReply> onPurchase,
                                  OnFailed onFailed) = 0;

protected:
    // Protected and not virtual, so the module cannot delete the object through the interface
    // pointer it keeps.
    ~IFabCalendar() = default;
};

// The module obtains this class through FabExecuter::Get and then uses it as an IFabCalendar. It
// adds no fields, so calls share no state at this level.
class FabCalendar : public FabExecuter, public IFabCalendar {
public:
    void GetAllAvailableCalendars(const std::string& profileID,
                                  Completion<FunctionAllCalendarsResult> onReply,
                                  OnFailed onFailed) override;
    void GetCalendarByID(const std::string& profileID, const std::string& calendarID,
                         Completion<CalendarInstance> onReply, OnFailed onFailed) override;
    void PickupReward(const std::string& profileID, const std::string& calendarID, int index,
                      Completion<FunctionPickupCalendarRewardResult> onReply,
                      OnFailed onFailed) override;
    void ResetCalendar(const std::string& profileID, const std::string& calendarID,
                       Completion<CalendarInstance> onReply, OnFailed onFailed) override;
    void GetCalendarBadge(const std::string& profileID, Completion<FunctionBadgeResult> onReply,
                          OnFailed onFailed) override;
    void GrantCalendar(const std::string& profileID, const std::string& calendarID,
                       Completion<CalendarInstance> onReply, OnFailed onFailed) override;
    void PrePurchaseValidation(const std::string& profileID, const std::string& calendarID,
                               Completion<FunctionCalendarPurchaseValidationResult> onReply,
                               OnFailed onFailed) override;
    // Takes no profile ID, unlike the other calls here, because it goes to the purchase endpoint
    // and not to a cloud function.
    void PurchaseCalendar(const std::string& calendarID, const std::string& currencyCode,
                          int currencyValue, Completion<services::PurchaseReply> onPurchase,
                          OnFailed onFailed) override;
};

}  // namespace vorn
