/*
 * Converts times between ticks, calendar fields and ISO text. Ticks are the stored form, and the
 * calendar is worked out from them through the days since 1970. Parsing checks the shape of the
 * text first, then the ranges of its numbers, and only then builds a time; writing goes through
 * Format, and JSON uses the same ISO text both ways.
 */
#include "base/date_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/json_reader.h"
#include "base/json_writer.h"
#include "base/text.h"

namespace base {
namespace {

namespace chrono = std::chrono;

// Seven digits, because a tick is a ten-millionth of a second.
constexpr std::size_t kFractionDigits = 7;

chrono::sys_days DayOf(DateTime time)
{
    const TimeSpan sinceEpoch(time.Ticks() - DateTime::kUnixEpochTicks);
    // Floored, not truncated, so that a time before 1970 falls on its own day: one tick before the
    // epoch is 31 December 1969.
    return chrono::sys_days(chrono::floor<chrono::days>(sinceEpoch));
}

TimeSpan TimeOfDay(DateTime time)
{
    return time - time.StartOfDay();
}

chrono::year_month_day DayOf(const CalendarDate& date)
{
    return chrono::year(date.year) / date.month / date.day;
}

/// Whether `text` starts as `shape` does, where 0 stands for any digit.
bool StartsLike(std::string_view text, std::string_view shape)
{
    const auto alike = [](char c, char s) { return s == '0' ? c >= '0' && c <= '9' : c == s; };
    // Text shorter than the shape fails, as the lengths then differ. What follows the shape is
    // left to the caller.
    return std::ranges::equal(text.substr(0, shape.size()), shape, alike);
}

int NumberAt(std::string_view text, std::size_t position, std::size_t digits)
{
    return ParseNumber<int>(text.substr(position, digits)).value_or(0);
}

// Removes the fraction from the front of `text` and returns it. ".5Z" is padded to "5000000", half
// a second in ticks, and leaves "Z". Digits past the seventh are cut off.
TimeSpan TakeFraction(std::string_view& text)
{
    if (!text.starts_with('.')) return {};
    // If digits run to the end of the text, the search gives npos, which min turns into the size.
    const auto end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    digits.resize(kFractionDigits, '0');
    text.remove_prefix(end);
    return TimeSpan(NumberAt(digits, 0, kFractionDigits));
}

}  // namespace

TimeSpan FromSeconds(double seconds)
{
    // Rounded, since a product of doubles may fall just short of the whole tick.
    return TimeSpan(std::llround(seconds * TimeSpan::period::den));
}

double TotalSeconds(TimeSpan span)
{
    return chrono::duration<double>(span).count();
}

SpanParts PartsOf(TimeSpan span)
{
    // Parts of a second are dropped: 90,061.9 seconds give 1 day, 1 hour, 1 minute and 1 second. A
    // negative span gives parts that are negative or zero.
    const auto seconds = chrono::duration_cast<chrono::seconds>(span).count();
    return {static_cast<int>(seconds / 86400), static_cast<int>(seconds / 3600 % 24),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

// Does not check the date; FromIsoText does so before it calls this.
DateTime DateTime::FromCalendar(const CalendarDate& date, Kind kind)
{
    return DateTime(kUnixEpochTicks, kind) + chrono::sys_days(DayOf(date)).time_since_epoch() +
           chrono::hours(date.hour) + chrono::minutes(date.minute) + chrono::seconds(date.second);
}

std::optional<DateTime> DateTime::FromTicksText(std::string_view text)
{
    const auto ticks = ParseNumber<std::int64_t>(text);
    if (!ticks || *ticks < 0 || *ticks > kMaxTicks) return std::nullopt;
    return DateTime(*ticks);
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text)
{
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (!StartsLike(text, kShape)) return std::nullopt;
    const CalendarDate date{NumberAt(text, 0, 4),  NumberAt(text, 5, 2),  NumberAt(text, 8, 2),
                            NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2)};
    // The shape lets through year 0000 and 30 February, which are refused here.
    if (date.year < 1 || !DayOf(date).ok()) return std::nullopt;
    if (date.hour > 23 || date.minute > 59 || date.second > 59) return std::nullopt;

    text.remove_prefix(kShape.size());
    const TimeSpan fraction = TakeFraction(text);
    // Without a zone the time is kept as written and marked as unspecified.
    if (text.empty()) return FromCalendar(date, Kind::Unspecified) + fraction;
    const DateTime time = FromCalendar(date) + fraction;
    if (text == "Z") return time;

    if (text.size() != 6 || !StartsLike(text.substr(1), "00:00")) return std::nullopt;
    const auto offset = chrono::hours(NumberAt(text, 1, 2)) + chrono::minutes(NumberAt(text, 4, 2));
    // The text is ahead of UTC by the offset, so 12:00+02:00 is 10:00 in UTC.
    if (text[0] == '+') return time - offset;
    if (text[0] == '-') return time + offset;
    return std::nullopt;
}

CalendarDate DateTime::Calendar() const
{
    const chrono::year_month_day day(DayOf(*this));
    const SpanParts time = PartsOf(TimeOfDay(*this));
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            time.hours,
            time.minutes,
            time.seconds};
}

DateTime DateTime::StartOfDay() const
{
    return DateTime(kUnixEpochTicks, kind) + DayOf(*this).time_since_epoch();
}

DateTime DateTime::AddMonths(int months) const
{
    auto day = chrono::year_month_day(DayOf(*this)) + chrono::months(months);
    // One month after 31 January would be 31 February, so the last day of February is taken.
    if (!day.ok()) day = day.year() / day.month() / chrono::last;
    // Adding whole days leaves the time of day as it was.
    return *this + (chrono::sys_days(day) - DayOf(*this));
}

std::string DateTime::TicksText() const
{
    return std::to_string(ticks);
}

std::string DateTime::IsoText() const
{
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (const auto fraction = ticks % TimeSpan::period::den) {
        // Padded to seven digits before the trailing zeros go: 50,000 ticks become ".0050000",
        // then ".005".
        text += fmt::format(".{:0{}}", fraction, kFractionDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }
    // Only UTC gets a mark, so a local time is read back as unspecified.
    return kind == Kind::Utc ? text + 'Z' : text;
}

std::string DateTime::Format(std::string_view pattern) const
{
    constexpr std::string_view kLetters = "yMdHms";
    const CalendarDate date = Calendar();
    // In the order of kLetters, whose positions index this array.
    const int values[] = {date.year, date.month, date.day, date.hour, date.minute, date.second};

    std::string text;
    while (!pattern.empty()) {
        // A run of one letter is one field, and its length is the least number of digits: "MM"
        // gives 06 for June, "M" gives 6, and "yy" still gives all of 2025. Other characters are
        // copied.
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const auto field = kLetters.find(run.front());
        text += field == kLetters.npos ? run : fmt::format("{:0{}}", values[field], run.size());
        pattern.remove_prefix(run.size());
    }
    return text;
}

void DateTime::WriteJson(JsonWriter& writer) const
{
    writer.Text(IsoText());
}

void DateTime::ReadJson(const JsonReader& reader)
{
    const auto time = FromIsoText(reader.Text());
    // Thrown before the assignment, so bad text leaves this time unchanged.
    if (!time) throw JsonError{"expected a date", {}};
    *this = *time;
}

}  // namespace base
