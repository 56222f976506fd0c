/*
 * Builds window sentences from levels, counts and dates. Texts about remaining time go through
 * Countdown, which puts a prefix and the whole days before the clock digits from
 * DateUtils::FormatSpan. Sentences that depend on an enum value go through FormatFor, which picks
 * a pattern by the value's number. Callers must pass each date in the zone that the function
 * subtracts, UTC or local.
 */
#include "vorn/core/text/feature_texts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/clock.h"
#include "engine/ui/rich_text.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/text/date_utils.h"

namespace vorn {
namespace {

constexpr std::string_view kEndIn = "End in ";
constexpr std::string_view kAvailableIn = "Available in ";

std::string Countdown(std::string_view prefix, base::TimeSpan left)
{
    // FormatSpan drops the sign, so without this limit a date that has passed would seem to count
    // up again.
    left = std::max(left, base::TimeSpan::zero());
    const int days = base::PartsOf(left).days;
    // FormatSpan leaves whole days out, so they are written separately: 26 hours give "1 Days
    // 02:00:00", and under a day only the clock shows.
    return fmt::format("{}{}{}", prefix, days > 0 ? fmt::format("{} Days ", days) : "",
                       DateUtils::FormatSpan(left, DateUtils::EventTimerFormat));
}

/// Fills in the pattern that stands at the value's place, or `fallback` when none does.
template <class Enum>
std::string FormatFor(Enum value, std::initializer_list<std::string_view> patterns, int number,
                      std::string_view fallback = "")
{
    // The order of the patterns must follow the enum's numbering, so renumbering the enum changes
    // the texts without a compile error. A negative value becomes a huge index here and takes the
    // fallback.
    const auto index = static_cast<std::size_t>(value);
    return fmt::format(fmt::runtime(index < patterns.size() ? patterns.begin()[index] : fallback),
                       number);
}

}  // namespace

std::string AchievementsTXTHandler::GetLockText(int level, IntFilter filter)
{
    // A filter with the value 1 and level 5 give "Achievements only available at level 5"; a value
    // past the list gives an empty text.
    return FormatFor(
        filter,
        {"Achievement is available at the level {0}", "Achievements only available at level {0}",
         "Achievements available for level {0} or below"},
        level);
}

std::string AuthTXTHandler::GetRecoveryMessage(std::string_view mail)
{
    // Only the address is escaped, so that it cannot be read as tags while the colour tags around
    // it still work.
    return "Compilation instructions sent by mail <color=#FF7A3D>" + ui::EscapeRichText(mail) +
           "</color>";
}

std::string BattlePassTXTHandler::GetBankSlotTitle(int index)
{
    return fmt::format("Available at {}", index);
}

std::string BattlePassUtils::GetFrameTimeLabel(base::DateTime endDateUtc)
{
    return Countdown(kEndIn, endDateUtc - base::UtcNow());
}

std::string BattlePassUtils::GetRewardLimitLabel(base::DateTime endDateLocal)
{
    // Both sides of the subtraction are local; with UtcNow the countdown would be off by the zone
    // offset.
    return Countdown(kAvailableIn, endDateLocal - base::LocalNow());
}

std::string CalendarTXTHandler::GetPositionText(const CalendarPosition& position)
{
    // Positions count from 0, so position 0 reads "Day 1".
    return fmt::format("Day {}", position.Position + 1);
}

std::string CalendarTXTHandler::GetNotification(const CalendarInstance& calendar)
{
    if (!calendar.IsAvailable) return "Not Available";
    // EndDate is compared with local time, unlike the event dates below, which are in UTC.
    return Countdown(kEndIn, calendar.EndDate - base::LocalNow());
}

std::string EventsUtils::GetEndDateNotification(base::DateTime endDateUtc)
{
    return Countdown("Event end in ", endDateUtc - base::UtcNow());
}

std::string EventsUtils::GetNextDateNotification(base::DateTime nextDateUtc)
{
    return Countdown("Event start in ", nextDateUtc - base::UtcNow());
}

std::string ItemTXTHandler::GetUpgradeTitle(int nextLevelIndex, bool isMax)
{
    // At the top level the index is ignored, so its value does not matter then.
    return isMax ? "Max level reached!" : fmt::format("Next upgrade level - {}", nextLevelIndex);
}

std::string LeaderboardTXTHandler::GetVersionText(int version)
{
    return fmt::format("Version : {}", version);
}

std::string LeaderboardTXTHandler::GetNextResetNotification(base::DateTime resetDateUtc)
{
    const base::TimeSpan left = resetDateUtc - base::UtcNow();
    // A reset that is due shows bare zeros; Countdown alone would put "End in " before them.
    return left > base::TimeSpan::zero() ? Countdown(kEndIn, left) : "00:00:00";
}

std::string ProfileTXTHandler::GetAvatarLockText(int level)
{
    return fmt::format("avatar available at level {}", level);
}

std::string ProfileTXTHandler::GetLastOnlineNotification(base::TimeSpan span)
{
    const base::SpanParts parts = base::PartsOf(span);
    // The units run from largest to smallest and the first positive one ends the search: 3 hours
    // and 40 minutes give "Last seen 3h ago".
    for (const auto& [count, unit] :
         {std::pair(parts.days, 'd'), {parts.hours, 'h'}, {parts.minutes, 'm'}}) {
        if (count > 0) return fmt::format("Last seen {}{} ago", count, unit);
    }
    return "";
}

std::string StoreTXTHandler::GetLimitationNotification(DatePeriod period, int left)
{
    // The value 1 with 3 left gives "Available this week : 3". A period outside the list falls
    // back to the bare number, "3".
    return FormatFor(
        period,
        {"Available today : {}", "Available this week : {}", "Available this month : {}",
         "Available this year : {}", "Available all the time : {}"},
        left, "{}");
}

std::string StoreTXTHandler::GetNextResetLimitNotification(base::DateTime resetDateLocal,
                                                           DatePeriod period)
{
    // An all-time limit has no reset to count down to, so the date is ignored.
    if (period == DatePeriod::AllTime) return "Not available";
    return Countdown(kAvailableIn, resetDateLocal - base::LocalNow());
}

std::string StoreTXTHandler::GetOfferTimeLeft(base::TimeSpan left)
{
    // The caller has already worked out the span, so no clock is read; Countdown still stops it at
    // zero.
    return Countdown("", left);
}

std::string TasksTXTHandler::GetLockText(int level, IntFilter filter)
{
    return FormatFor(filter,
                     {"Task is available at the level {0}", "Task only available at level {0}",
                      "Task available for level {0} or below"},
                     level);
}

std::string TasksTXTHandler::GetNextResetDateNotification(base::DateTime resetDateLocal)
{
    // Expects a local date; GetNextResetUTCDateNotification is the same countdown for a UTC one.
    return Countdown(kEndIn, resetDateLocal - base::LocalNow());
}

std::string TasksTXTHandler::GetNextResetUTCDateNotification(base::DateTime resetDateUtc)
{
    return Countdown(kEndIn, resetDateUtc - base::UtcNow());
}

std::string TournamnetTXTHandler::GetPlaceText(int position)
{
    // The position is shown as given, without the 1 that GetPositionText adds, so it has to count
    // from 1 already.
    return fmt::format("You finished in {} place", position);
}

}  // namespace vorn
