#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/calendar/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabCalendar;
class IProfile;

/// The signed-in player's reward calendars; the server decides every day's state, and nothing is
/// cached. The events tell the calendar badge that something changed.
class ICalendar {
public:
    /// After each collection, and after its callback; absent when the day gave nothing.
    base::Event<const std::optional<GrantRewardResult>&> OnRewardCollected;
    /// These three come before their callbacks.
    base::Event<const CalendarInstance&> OnCalendarReseted;
    base::Event<const CalendarInstance&> OnCalendarGranted;
    base::Event<const CalendarInstance&> OnCalendarPurchased;

    virtual void GetAllAvailableCalendars(Completion<VornGetAllCalendarsResult> done) = 0;
    virtual void GetCalendarByID(const std::string& calendarID,
                                 Completion<VornGetCalendarResult> done) = 0;
    /// Collects the day whose `Position` is `positionIndex`.
    virtual void PickupReward(const std::string& calendarID, int positionIndex,
                              Completion<VornPickupCalendarReward> done) = 0;
    virtual void ResetCalendar(const std::string& calendarID,
                               Completion<VornResetCalendarResult> done) = 0;
    virtual void GetCalendarBadge(Completion<VornBadgeResult> done) = 0;
    virtual void GrantCalendar(const std::string& calendarID,
                               Completion<VornGrantCalendarResult> done) = 0;
    /// Pays the price that the server names, in its currency.
    virtual void PurchaseCalendar(const std::string& calendarID,
                                  Completion<VornPurchaseCalendarResult> done) = 0;

protected:
    ~ICalendar() = default;
};

class VornCalendarModule : public VornModule, public ICalendar {
public:
    void GetAllAvailableCalendars(Completion<VornGetAllCalendarsResult> done) override;
    void GetCalendarByID(const std::string& calendarID,
                         Completion<VornGetCalendarResult> done) override;
    void PickupReward(const std::string& calendarID, int positionIndex,
                      Completion<VornPickupCalendarReward> done) override;
    void ResetCalendar(const std::string& calendarID,
                       Completion<VornResetCalendarResult> done) override;
    void GetCalendarBadge(Completion<VornBadgeResult> done) override;
    void GrantCalendar(const std::string& calendarID,
                       Completion<VornGrantCalendarResult> done) override;
    void PurchaseCalendar(const std::string& calendarID,
                          Completion<VornPurchaseCalendarResult> done) override;

private:
    void Init() override;

    IFabCalendar* fabCalendar = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
