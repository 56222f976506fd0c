#pragma once

#include <string>

namespace cars {

/// Texts of spans of time.
struct ValueFormat {
    /// Seconds as "01m:05s", with hours and days in front once there are any.
    static std::string ValueInTimerFormat(double time);
};

}  // namespace cars
