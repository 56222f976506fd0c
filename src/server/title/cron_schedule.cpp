/*
 * Parses five-field cron expressions and finds the firings next to a given time. Parse turns each
 * field into a bitset with one bit per allowed value, so that FiresOn and the two searches only
 * test bits. NextAfter and LastAtOrBefore walk day by day from the day of the given time, skip
 * days that FiresOn rejects, and try the hours and minutes of the rest in the direction of the
 * search. At the very moment of a firing, LastAtOrBefore returns that moment and NextAfter the one
 * that follows.
 */
#include "server/title/cron_schedule.h"

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"

namespace server {
namespace {

using base::DateTime;

// 1830 days, enough for a schedule that fires on 29 February alone, which normally comes round
// after 1461 days. Around a century year without a leap day the gap is eight years, and a search
// may then end with none.
constexpr int kSearchDays = 5 * 366;
constexpr std::array<std::string_view, 12> kMonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kDayNames{"SUN", "MON", "TUE", "WED",
                                                    "THU", "FRI", "SAT"};

// Both bounds are inclusive. Fields without names leave the span empty, so that only numbers
// match.
struct FieldRange {
    int low = 0;
    int high = 0;
    std::span<const std::string_view> names;  ///< Named from `low` upward.
};

// A name counts from the low bound, in any case of letters: "mar" is at index 2 of the months,
// whose low is 1, and gives 3. Numbers outside the bounds give none.
std::optional<int> ValueOf(std::string_view text, const FieldRange& range)
{
    const std::string upper = base::ToUpper(text);
    for (std::size_t i = 0; i < range.names.size(); ++i) {
        if (upper == range.names[i]) return range.low + static_cast<int>(i);
    }
    const auto number = base::ParseNumber<int>(text);
    if (!number || *number < range.low || *number > range.high) return std::nullopt;
    return number;
}

/// Sets the bits of one field; false for text that is not a field of this range.
template <std::size_t N>
bool ParseField(std::string_view text, const FieldRange& range, std::bitset<N>& bits)
{
    // The items of a list add their bits together: "1-5,10" sets 1 to 5 and 10. A false return may
    // leave bits set, so the caller must drop the bitset.
    for (const std::string& item : base::Split(text, ',')) {
        std::string_view part = item;
        int step = 1;
        if (const auto slash = part.find('/'); slash != std::string_view::npos) {
            const auto parsed = base::ParseNumber<int>(part.substr(slash + 1));
            // A step of 0 would keep the loop below from ending.
            if (!parsed || *parsed < 1) return false;
            step = *parsed;
            part = part.substr(0, slash);
        }
        int first = range.low;
        int last = range.high;
        if (part != "*") {
            const auto dash = part.find('-');
            const auto from = ValueOf(part.substr(0, dash), range);
            const auto to =
                dash == std::string_view::npos ? from : ValueOf(part.substr(dash + 1), range);
            // Ranges do not wrap: FRI-SUN is 5 to 0 and fails, while 5-7 is accepted.
            if (!from || !to || *from > *to) return false;
            first = *from;
            // A single value with a step above 1 runs on to the end of the range: "10/20" for
            // minutes sets 10, 30 and 50.
            last = dash == std::string_view::npos && step > 1 ? range.high : *to;
        }
        for (int value = first; value <= last; value += step) {
            bits.set(static_cast<std::size_t>(value));
        }
    }
    return true;
}

DateTime DayOf(DateTime time)
{
    return time.StartOfDay();
}

/// 0 for Sunday. Day one of the calendar was a Monday.
int WeekDayOf(DateTime day)
{
    // Ticks count from day one, so that day gives 0 and (0 + 1) % 7 = 1, Monday; six days later 7
    // % 7 = 0, Sunday.
    const auto days = std::chrono::floor<std::chrono::days>(base::TimeSpan(day.Ticks())).count();
    return static_cast<int>((days + 1) % 7);
}

}  // namespace

std::optional<CronSchedule> CronSchedule::Parse(std::string_view text)
{
    std::vector<std::string> fields;
    // Repeated spaces between fields yield empty pieces, which are dropped so that they do not
    // count as fields.
    for (const std::string& field : base::Split(base::Trim(text), ' ')) {
        if (!field.empty()) fields.push_back(field);
    }
    if (fields.size() != 5) return std::nullopt;

    CronSchedule schedule;
    // One bit more than the schedule keeps, because 7 is accepted for Sunday. The loop below folds
    // it into bit 0.
    std::bitset<8> weekDays;
    if (!ParseField(fields[0], {0, 59}, schedule.minutes) ||
        !ParseField(fields[1], {0, 23}, schedule.hours) ||
        !ParseField(fields[2], {1, 31}, schedule.monthDays) ||
        !ParseField(fields[3], {1, 12, kMonthNames}, schedule.months) ||
        !ParseField(fields[4], {0, 7, kDayNames}, weekDays)) {
        return std::nullopt;
    }
    for (std::size_t day = 0; day < 7; ++day) {
        schedule.weekDays[day] = weekDays[day] || (day == 0 && weekDays[7]);
    }
    schedule.anyMonthDay = fields[2] == "*";
    schedule.anyWeekDay = fields[4] == "*";
    return schedule;
}

bool CronSchedule::FiresOn(DateTime day) const
{
    const base::CalendarDate date = day.Calendar();
    if (!months[static_cast<std::size_t>(date.month)]) return false;
    const bool byMonthDay = monthDays[static_cast<std::size_t>(date.day)];
    const bool byWeekDay = weekDays[static_cast<std::size_t>(WeekDayOf(day))];
    // With both fields "*", each weekday bit is set and the answer is true. With "0 0 13 * 5"
    // neither flag is set, so each 13th and each Friday fires.
    if (anyMonthDay) return byWeekDay;
    if (anyWeekDay) return byMonthDay;
    return byMonthDay || byWeekDay;
}

std::optional<DateTime> CronSchedule::NextAfter(DateTime time) const
{
    const DateTime first = DayOf(time);
    for (int offset = 0; offset <= kSearchDays; ++offset) {
        const DateTime day = first + std::chrono::days(offset);
        if (!FiresOn(day)) continue;
        for (int hour = 0; hour < 24; ++hour) {
            // The hour's bit stands in the loop condition, so an hour that is not in the schedule
            // costs one test instead of sixty.
            for (int minute = 0; hours[hour] && minute < 60; ++minute) {
                const DateTime firing =
                    day + std::chrono::hours(hour) + std::chrono::minutes(minute);
                // On the first day this skips firings that have passed: for "30 9 * * *" asked at
                // 09:30, the answer is 09:30 of the next day.
                if (minutes[minute] && firing > time) return firing;
            }
        }
    }
    return std::nullopt;
}

std::optional<DateTime> CronSchedule::LastAtOrBefore(DateTime time) const
{
    const DateTime first = DayOf(time);
    for (int offset = 0; offset <= kSearchDays; ++offset) {
        const DateTime day = first - std::chrono::days(offset);
        if (!FiresOn(day)) continue;
        // Runs backwards so that the first hit is the latest: for "30 9 * * *" asked at 09:30:20,
        // the answer is 09:30 of the same day.
        for (int hour = 23; hour >= 0; --hour) {
            for (int minute = 59; hours[hour] && minute >= 0; --minute) {
                const DateTime firing =
                    day + std::chrono::hours(hour) + std::chrono::minutes(minute);
                if (minutes[minute] && firing <= time) return firing;
            }
        }
    }
    return std::nullopt;
}

}  // namespace server
