/*
 * Converts between spans, dates, timestamps and text. ToLocal is the one place where the zone
 * offset is added to a date, and GetDateFromString goes through it.
 */
#include "vorn/core/text/date_utils.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/text.h"
#include "vorn/core/records/tooling/tournament.h"

namespace vorn {
namespace {

using Kind = base::DateTime::Kind;

constexpr int kMillisecondsPerHour = 3'600'000;
constexpr int kHoursPerDay = 24;

}  // namespace

std::string DateUtils::FormatSpan(base::TimeSpan span, std::string_view format)
{
    const base::SpanParts parts = base::PartsOf(span);
    std::string text(format);
    for (const auto& [mark, value] :
         {std::pair("hh", parts.hours), {"mm", parts.minutes}, {"ss", parts.seconds}}) {
        // The parts of a negative span can be negative, so abs keeps a minus sign out of the two
        // digits. With "hh:mm", 5 hours and 7 minutes give "05:07".
        text = base::ReplaceAll(text, mark, fmt::format("{:02}", std::abs(value)));
    }
    return text;
}

base::DateTime DateUtils::ConvertFromUnixTimestamp(std::int64_t milliseconds)
{
    // The kind stays unspecified, which ToLocal takes as UTC, so the result can be passed on to
    // it.
    return base::DateTime(base::DateTime::kUnixEpochTicks, Kind::Unspecified) +
           std::chrono::milliseconds(milliseconds);
}

base::DateTime DateUtils::ToLocal(base::DateTime date)
{
    // A date that is already local comes back unchanged, so a second call does not add the offset
    // twice.
    if (date.GetKind() == Kind::Local) return date;
    return base::DateTime((date + base::ZoneOffset()).Ticks(), Kind::Local);
}

std::optional<base::DateTime> DateUtils::GetDateFromString(std::string_view text)
{
    const auto date = base::DateTime::FromIsoText(base::Trim(text));
    return date ? std::optional(ToLocal(*date)) : std::nullopt;
}

int DateUtils::TimestampToHours(int milliseconds)
{
    // Whole hours only, cut toward zero: 5,400,000 ms, an hour and a half, gives 1.
    return milliseconds / kMillisecondsPerHour;
}

std::int64_t DateUtils::HoursToMiliseconds(int hours)
{
    // Widened before the multiplication, because 720 hours are 2,592,000,000 ms, more than a
    // 32-bit int holds.
    return std::int64_t{hours} * kMillisecondsPerHour;
}

int DateUtils::TournamentDateToHours(TournamentDate date)
{
    switch (date) {
        case TournamentDate::Hourly:
            return 1;
        case TournamentDate::Daily:
            return kHoursPerDay;
        case TournamentDate::Weekly:
            return 7 * kHoursPerDay;
        // Months and years have fixed lengths here, 720 and 8,760 hours, whatever the calendar
        // says.
        case TournamentDate::Monthly:
            return 30 * kHoursPerDay;
        case TournamentDate::Yearly:
            return 365 * kHoursPerDay;
        // An unknown period lasts 0 hours, and so 0 ms in ToutnamentDateMiliseconds.
        default:
            return 0;
    }
}

std::int64_t DateUtils::ToutnamentDateMiliseconds(TournamentDate date)
{
    return HoursToMiliseconds(TournamentDateToHours(date));
}

int DateUtils::GetZoneOffset()
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(base::ZoneOffset()).count());
}

std::string TimeUtils::ToReadableString(base::TimeSpan span)
{
    const base::SpanParts parts = base::PartsOf(span);
    std::vector<std::string> words;
    for (const auto& [count, unit] :
         {std::pair(parts.days, "day"), {parts.hours, "h"}, {parts.minutes, "m"}}) {
        // A zero unit is skipped wherever it stands: 3 days, 0 hours and 5 minutes give "3 days, 5
        // ms".
        if (count != 0) words.push_back(fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s"));
    }
    return fmt::to_string(fmt::join(words, ", "));
}

}  // namespace vorn
