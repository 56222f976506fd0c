/*
 * Judges launches and shifts against an engine speed window, and manual launches by reaction time.
 */
#include "race/model/judging.h"

#include "core/model/race_results.h"

namespace race {
namespace {

constexpr float kPastPeakRpm = 100;
constexpr float kEarlyBandRpm = 500;
constexpr float kPerfectReactionSeconds = 0.2f;
constexpr float kGoodReactionSeconds = 1;

}  // namespace

ShiftWindow ShiftWindow::Around(float peakPowerRpm, float reduce)
{
    // Reaches further below the peak than above it: a peak of 6000 with a reduce of 300 gives 5700
    // to 6100 rpm.
    return {peakPowerRpm - reduce, peakPowerRpm + kPastPeakRpm};
}

ShiftType ShiftWindow::Judge(float rpm) const
{
    if (rpm > maxPerfectShiftRPM) return ShiftType::LateShift;
    return rpm >= minPerfectShiftRPM ? ShiftType::PerfectShift : ShiftType::EarlyShift;
}

bool ShiftWindow::IsFarBelow(float rpm) const
{
    return rpm < minPerfectShiftRPM - kEarlyBandRpm;
}

core::LaunchType ShiftWindow::JudgeStart(float rpm) const
{
    if (IsFarBelow(rpm)) return core::LaunchType::None;
    // Too high a speed still counts as Good here. With a window of 5500 to 6100, 4900 gives None,
    // 5200 and 6300 give Good, and 5800 gives Perfect.
    return Judge(rpm) == ShiftType::PerfectShift ? core::LaunchType::Perfect
                                                 : core::LaunchType::Good;
}

core::LaunchType JudgeReaction(float seconds)
{
    // Both limits are included: 0.2 s is still Perfect and 1 s still Good.
    if (seconds <= kPerfectReactionSeconds) return core::LaunchType::Perfect;
    return seconds <= kGoodReactionSeconds ? core::LaunchType::Good : core::LaunchType::Bad;
}

}  // namespace race
