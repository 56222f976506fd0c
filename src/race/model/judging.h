#pragma once

#include <cstdint>

#include "race/model/record_button_data.h"

namespace core {
enum class LaunchType : std::int32_t;
}  // namespace core

namespace race {

/// How far below the power peak the window opens (rpm).
inline constexpr float kLaunchWindowReach = 500;
inline constexpr float kShiftWindowReach = 300;

/// The engine speeds at which a launch or a shift is perfect (rpm, both included).
struct ShiftWindow {
    float minPerfectShiftRPM = 0;
    float maxPerfectShiftRPM = 0;

    static ShiftWindow Around(float peakPowerRpm, float reduce);

    ShiftType Judge(float rpm) const;
    /// So early that it is not worth a word to the driver.
    bool IsFarBelow(float rpm) const;
    /// The judgement of an automatic launch at this engine speed.
    core::LaunchType JudgeStart(float rpm) const;
};

/// The judgement of a launch by hand, so many seconds after the start.
core::LaunchType JudgeReaction(float seconds);

}  // namespace race
