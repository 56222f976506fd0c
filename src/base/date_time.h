#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class JsonReader;
class JsonWriter;

/// A length of time in ticks of 100 ns. Whole std::chrono durations convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);

/// A length of time as a countdown shows it. All are negative for a negative length.
struct SpanParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

SpanParts PartsOf(TimeSpan span);

struct CalendarDate {
    int year = 1;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A point in time, as ticks since 0001-01-01. Comparisons look at the ticks alone.
/// Its JSON form is ISO 8601 text, which ends in "Z" for UTC.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  ///< End of year 9999.

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Utc)
        : ticks(ticks), kind(kind)
    {
    }

    static DateTime FromCalendar(const CalendarDate& date, Kind kind = Kind::Utc);
    /// Reads the decimal tick count that saves hold.
    static std::optional<DateTime> FromTicksText(std::string_view text);
    /// A text with a zone offset is converted to UTC.
    static std::optional<DateTime> FromIsoText(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr Kind GetKind() const { return kind; }
    CalendarDate Calendar() const;
    DateTime StartOfDay() const;
    /// Keeps the day of the month, or takes the last day of a shorter month.
    DateTime AddMonths(int months) const;

    std::string TicksText() const;
    std::string IsoText() const;
    /// Replaces yyyy, MM, dd, HH, mm and ss, and the unpadded M, d and H.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.count(), kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.count(), kind); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace base
