#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

/// Saves hold points in time as the decimal text of their UTC ticks.
namespace core {

/// The stored form of the moment that lies `span` ahead.
std::string TicksFromNow(base::TimeSpan span);

/// Negative for the past. An empty or unreadable text counts as this very moment, and so as due.
double SecondsUntil(std::string_view ticks);

}  // namespace core
