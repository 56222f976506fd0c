#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace vorn {

enum class TournamentDate : std::int32_t;

namespace DateUtils {

inline constexpr char DefaultTimer[] = "00:00";
inline constexpr char TournamentTimerFormat[] = "hh:mm:ss";
inline constexpr char StoreTimerFormat[] = "hh:mm:ss";
inline constexpr char LeaderboardTimerFormat[] = "hh:mm:ss";
inline constexpr char ProfileDateFormat[] = "hh:mm";
inline constexpr char CurrencyTimerFormat[] = "mm:ss";
inline constexpr char EventTimerFormat[] = "hh:mm:ss";

/// Replaces hh, mm and ss with two digits each. The sign and whole days do not show.
std::string FormatSpan(base::TimeSpan span, std::string_view format);

base::DateTime ConvertFromUnixTimestamp(std::int64_t milliseconds);
/// A date that is not marked as local counts as UTC.
base::DateTime ToLocal(base::DateTime date);
/// Reads an ISO 8601 date into local time.
std::optional<base::DateTime> GetDateFromString(std::string_view text);

int TimestampToHours(int milliseconds);
std::int64_t HoursToMiliseconds(int hours);
int TournamentDateToHours(TournamentDate date);
std::int64_t ToutnamentDateMiliseconds(TournamentDate date);

/// Local time minus UTC, in milliseconds.
int GetZoneOffset();

}  // namespace DateUtils

namespace TimeUtils {

/// Days, hours and minutes in words, such as "1 day, 2 hs"; empty under a minute.
std::string ToReadableString(base::TimeSpan span);

}  // namespace TimeUtils

}  // namespace vorn
