#include "server/rules/progress/calendars.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "server/rules/common/periods.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/actions.h"
#include "server/rules/progress/rewards.h"
#include "server/store/calendar_states.h"
#include "vorn/core/records/calendar/functions.h"
#include "vorn/core/records/common/lists.h"

// Days turn at midnight UTC for everybody, so that a player cannot gain a day by changing the
// device's zone; the zone only turns the end of a calendar into the device's clock time.
//
// A weekly or monthly calendar gives the days of the current week or month. Any other is a run of
// its own days: by date from the day of its first collection, a day missed being lost, or with
// NoPenalty one day after another, each collected on a later day than the one before.
namespace server {
namespace {

using std::chrono::days;
using vorn::ActivationType;
using vorn::CalendarInstance;
using vorn::CalendarPosition;
using vorn::CalendarTemplate;
using vorn::DatePeriod;

constexpr int kMaxZoneOffset = 14 * 3600 * 1000;  ///< ms; the widest offset that a zone has.

int Today(const Call& call)
{
    return PeriodNumber(DatePeriod::Day, call.now);
}

bool IsFree(const CalendarInstance& calendar)
{
    return calendar.Activation == ActivationType::ALWAYS_AVAILABLE;
}

/// A run of days, each to be taken in turn.
bool IsSequence(const CalendarInstance& calendar)
{
    return calendar.Template == CalendarTemplate::CUSTOM && calendar.NoPenalty;
}

/// Where a player stands today in one calendar.
struct Standing {
    store::CalendarState state;  ///< Moved on to the current round.
    std::vector<CalendarPosition> days;
    int today = 0;   ///< The day of the layout that is the player's current one.
    int endDay = 0;  ///< The round ends as this day begins.
    bool owned = false;
    bool ended = false;

    bool IsOpen() const { return owned && !ended; }
    bool IsCollected(int day) const { return vorn::Contains(state.collected, day); }
};

void StandInPeriod(Standing& standing, const CalendarInstance& calendar, const Call& call)
{
    const int today = Today(call);
    if (calendar.Template == CalendarTemplate::WEEKLY_TEMPLATE) {
        const int week = PeriodNumber(DatePeriod::Week, call.now);
        standing.days = calendar.WeekTemplate->Position;
        standing.state.round = week;
        standing.today = today - 7 * week;  // The weeks and the days are counted from a Monday.
        standing.endDay = 7 * (week + 1);
        return;
    }
    const base::CalendarDate date = call.now.Calendar();
    standing.endDay = PeriodNumber(DatePeriod::Day, *PeriodEnd(DatePeriod::Month, call.now));
    standing.days = calendar.MonthTemplate->Positions.at(date.month - 1);
    standing.days.resize(standing.endDay - (today - (date.day - 1)));
    standing.state.round = PeriodNumber(DatePeriod::Month, call.now);
    standing.today = date.day - 1;
}

/// A run starts on the day of its first collection; until then, it would start today.
void StandInRun(Standing& standing, const CalendarInstance& calendar, int today, bool started)
{
    store::CalendarState& state = standing.state;
    const int length = static_cast<int>(calendar.Positions.size());
    standing.days = calendar.Positions;
    if (!started) state = {.owned = state.owned, .round = today};

    if (IsSequence(calendar)) {
        const bool takenToday = state.lastCollected == today && !state.collected.empty();
        if (std::ssize(state.collected) >= length && !takenToday) {
            if (calendar.Looped) {
                state = {.owned = state.owned, .round = today};
            } else {
                standing.ended = true;
            }
        }
        const int taken = static_cast<int>(state.collected.size());
        standing.today = std::min(takenToday ? taken - 1 : taken, length - 1);
        standing.endDay = today + (takenToday ? 1 : 0) + length - taken;
        return;
    }
    if (today - state.round >= length) {
        if (calendar.Looped) {
            state = {.owned = state.owned, .round = today - (today - state.round) % length};
        } else {
            standing.ended = true;
        }
    }
    standing.today = std::min(today - state.round, length - 1);
    standing.endDay = state.round + length;
}

Standing StandingOf(const Call& call, const CalendarInstance& calendar,
                    const std::string& accountID)
{
    const auto stored = store::FindCalendarState(call.sql, accountID, calendar.ID);
    Standing standing{.state = stored.value_or(store::CalendarState{})};
    standing.owned = IsFree(calendar) || standing.state.owned;
    const int storedRound = standing.state.round;
    if (calendar.Template == CalendarTemplate::CUSTOM) {
        StandInRun(standing, calendar, Today(call), stored.has_value());
    } else {
        StandInPeriod(standing, calendar, call);
    }
    if (standing.state.round != storedRound) standing.state.collected.clear();
    for (int day = 0; day < std::ssize(standing.days); ++day) {
        standing.days[day].Position = day;
    }
    return standing;
}

/// The day as the player sees it.
CalendarPosition Show(const CalendarInstance& calendar, const Standing& standing, int day)
{
    CalendarPosition position = standing.days.at(day);
    const bool catchesUp = calendar.NoPenalty && !IsSequence(calendar);
    position.Rewarded = standing.IsCollected(day);
    position.Active = standing.IsOpen() && day == standing.today;
    position.CanBeRewarded = standing.IsOpen() && !position.Rewarded &&
                             (day == standing.today || (catchesUp && day < standing.today));
    position.Missed = standing.owned && !position.Rewarded && !catchesUp &&
                      (day < standing.today || standing.ended);
    return position;
}

CalendarInstance Show(const Call& call, const CalendarInstance& calendar, const Standing& standing,
                      int zoneOffset)
{
    CalendarInstance shown = calendar;
    shown.Positions.clear();
    for (int day = 0; day < std::ssize(standing.days); ++day) {
        shown.Positions.push_back(Show(calendar, standing, day));
        shown.BadgeCount += shown.Positions.back().CanBeRewarded ? 1 : 0;
    }
    shown.WeekTemplate.reset();
    shown.MonthTemplate.reset();
    if (IsFree(calendar)) shown.Price.reset();
    shown.InstanceID = fmt::format("{}{}", calendar.GetTemplateInstanceID(), standing.state.round);
    shown.CurrentIndex = standing.today;
    shown.IsAvailable = standing.IsOpen();
    const base::DateTime end = call.now.StartOfDay() + days(standing.endDay - Today(call)) +
                               std::chrono::milliseconds(zoneOffset);
    shown.EndDate = base::DateTime(end.Ticks(), base::DateTime::Kind::Local);
    return shown;
}

int ZoneOffset(const vorn::FunctionCalendarRequest& request)
{
    RequireValid(std::abs(std::int64_t{request.TimeZone}) <= kMaxZoneOffset,
                 "There is no such time zone");
    return request.TimeZone;
}

const CalendarInstance& RequireDefinition(const Call& call, const std::string& calendarID)
{
    return Found(vorn::FindBy(call.title.calendars.Instances, &CalendarInstance::ID, calendarID),
                 ErrorCode::CALENDAR_NOT_FOUND);
}

const CalendarInstance& RequireCalendar(const Call& call, const std::string& calendarID)
{
    const CalendarInstance& calendar = RequireDefinition(call, calendarID);
    Require(calendar.Enabled, ErrorCode::CALENDAR_NOT_ENABLED);
    return calendar;
}

/// A calendar for sale that the player does not have open.
const CalendarInstance& RequirePurchasable(const Call& call, const std::string& calendarID)
{
    const CalendarInstance& calendar = RequireCalendar(call, calendarID);
    Require(calendar.Activation == ActivationType::BY_PURCHASE,
            ErrorCode::CALENDAR_CANNOT_BE_PURCHASED);
    Require(!StandingOf(call, calendar, call.caller.id).IsOpen(),
            ErrorCode::CALENDAR_ALREADY_PURCHASED);
    return calendar;
}

/// Opens the calendar to the player from today, with nothing collected.
void Open(const Call& call, const std::string& accountID, const CalendarInstance& calendar)
{
    store::CalendarState state = StandingOf(call, calendar, accountID).state;
    state.owned = true;
    if (calendar.Template == CalendarTemplate::CUSTOM)
        state = {.owned = true, .round = Today(call)};
    store::SaveCalendarState(call.sql, accountID, calendar.ID, state);
}

CalendarInstance Describe(const Call& call, const std::string& accountID,
                          const vorn::FunctionCalendarRequest& request)
{
    const CalendarInstance& calendar = RequireCalendar(call, request.CalendarID);
    return Show(call, calendar, StandingOf(call, calendar, accountID), ZoneOffset(request));
}

vorn::FunctionAllCalendarsResult GetAll(const Call& call,
                                        const vorn::FunctionCalendarRequest& request)
{
    const int zoneOffset = ZoneOffset(request);
    vorn::FunctionAllCalendarsResult result;
    for (const CalendarInstance& calendar : call.title.calendars.Instances) {
        if (!calendar.Enabled) continue;
        result.Instances.push_back(
            Show(call, calendar, StandingOf(call, calendar, call.subjectID), zoneOffset));
    }
    return result;
}

CalendarInstance GetOne(const Call& call, const vorn::FunctionCalendarRequest& request)
{
    return Describe(call, call.subjectID, request);
}

vorn::FunctionBadgeResult GetBadge(const Call& call, const vorn::FunctionCalendarRequest& request)
{
    int count = 0;
    for (const CalendarInstance& calendar : GetAll(call, request).Instances) {
        count += calendar.BadgeCount;
    }
    return {count};
}

vorn::FunctionPickupCalendarRewardResult Pickup(const Call& call,
                                                const vorn::FunctionCalendarRewardRequest& request)
{
    const CalendarInstance& calendar = RequireCalendar(call, request.CalendarID);
    Standing standing = StandingOf(call, calendar, call.subjectID);
    Require(request.Index >= 0 && request.Index < std::ssize(standing.days),
            ErrorCode::INVALID_INDEX);
    Require(!standing.IsCollected(request.Index), ErrorCode::ALREADY_REWARDED);
    const CalendarPosition day = Show(calendar, standing, request.Index);
    Require(day.CanBeRewarded, ErrorCode::REWARD_NOT_AVAILAVLE,
            standing.IsOpen() ? "This day's reward is not ready" : "This calendar is not open");

    standing.state.collected.push_back(request.Index);
    standing.state.lastCollected = Today(call);
    store::SaveCalendarState(call.sql, call.subjectID, calendar.ID, standing.state);
    vorn::FunctionPickupCalendarRewardResult result;
    if (day.Reward && !day.Reward->IsEmpty())
        result.RewardResult = GrantReward(call, call.subjectID, *day.Reward);
    if (day.Events) RunActions(call, call.subjectID, *day.Events);
    result.UpdatedPosition =
        Show(calendar, StandingOf(call, calendar, call.subjectID), request.Index);
    return result;
}

/// Starts the player's progress again, as if nothing had been collected; it keeps what was bought.
CalendarInstance Reset(const Call& call, const vorn::FunctionCalendarRequest& request)
{
    const CalendarInstance& calendar = RequireCalendar(call, request.CalendarID);
    store::CalendarState state = StandingOf(call, calendar, call.subjectID).state;
    state.collected.clear();
    state.lastCollected = -1;
    if (calendar.Template == CalendarTemplate::CUSTOM) state.round = Today(call);
    store::SaveCalendarState(call.sql, call.subjectID, calendar.ID, state);
    return Describe(call, call.subjectID, request);
}

CalendarInstance Grant(const Call& call, const vorn::FunctionCalendarRequest& request)
{
    GrantCalendar(call, call.subjectID, request.CalendarID);
    return Describe(call, call.subjectID, request);
}

vorn::FunctionCalendarPurchaseValidationResult CheckPurchase(
    const Call& call, const vorn::FunctionCalendarRequest& request)
{
    return {*RequirePurchasable(call, request.CalendarID).Price};
}

}  // namespace

services::PurchaseReply PurchaseCalendar(const Call& call, const services::PurchaseRequest& request)
{
    const CalendarInstance& calendar = RequirePurchasable(call, request.ItemID);
    const vorn::VornPrice& price = *calendar.Price;
    Require(request.CurrencyCode == price.CurrencyID, ErrorCode::ITEM_NOT_AVAILABLE,
            "This calendar is not sold for that currency");
    RequireValid(request.Price == price.CurrencyValue, "The price of this calendar has changed");
    ChangeBalance(call, call.caller.id, price.CurrencyID, -price.CurrencyValue);
    Open(call, call.caller.id, calendar);
    return {};
}

void GrantCalendar(const Call& call, const std::string& accountID, const std::string& calendarID)
{
    const CalendarInstance& calendar = RequireDefinition(call, calendarID);
    if (!StandingOf(call, calendar, accountID).IsOpen()) Open(call, accountID, calendar);
}

void AddCalendarOperations(Operations& operations)
{
    operations.Reads(functions::GetAllCalendarsMethod, GetAll);
    operations.Reads(functions::GetCalendarMethod, GetOne);
    operations.Reads(functions::GetCalendarBadgeMethod, GetBadge);
    operations.Writes(functions::PickupCalendarRewardMethod, Pickup);
    operations.Writes(functions::ResetCalendarMethod, Reset, Subject::OperatorOnly);
    operations.Writes(functions::GrantCalendarMethod, Grant, Subject::OperatorOnly);
    operations.Reads(functions::PreCalendarPurchaseProccessMethod, CheckPurchase);
}

}  // namespace server
