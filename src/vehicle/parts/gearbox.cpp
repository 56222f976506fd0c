#include "vehicle/parts/gearbox.h"

#include <algorithm>
#include <utility>

#include "vehicle/units.h"

namespace vehicle {
namespace {

/// An automatic changes down when the lower gear would run below this share of the upshift speed.
constexpr float kDownshiftShare = 0.55f;
/// An automatic changes up this far short of the limiter at the latest, or it would never get
/// there.
constexpr float kLimiterMarginRpm = 40;
/// Keeps an automatic from hunting between gears when the wheels spin up at every change.
constexpr float kLeastSecondsInGear = 0.25f;
/// The share of its speed that an engine loses in an ordinary upshift. Wider steps baulk longer.
constexpr float kUsualDrop = 0.3f;

float ShaftRpm(const TransmissionSettings& settings, int gear, float wheelSpeed)
{
    return wheelSpeed * settings.OverallRatio(gear) / kRadiansPerSecondPerRpm;
}

}  // namespace

std::string Gearbox::GearName() const
{
    if (gear == 0) return "N";
    return gear < 0 ? "R" : std::to_string(gear);
}

void Gearbox::Step(const Settings& settings, Input& input, float wheelSpeed, float dt)
{
    shiftTimeLeft = std::max(0.f, shiftTimeLeft - dt);
    timeInGear = IsShifting() ? 0 : timeInGear + dt;

    int target = std::exchange(input.shiftInto, std::nullopt).value_or(gear);
    if (std::exchange(input.shiftUp, false)) ++target;
    if (target == gear && gear > 0 && settings.transmission.automatic &&
        timeInGear > kLeastSecondsInGear) {
        target = AutomaticChoice(settings, wheelSpeed);
    }
    target = std::clamp(target, -1, settings.transmission.TopGear());
    if (target != gear) Shift(settings, target, wheelSpeed);
}

void Gearbox::Shift(const Settings& settings, int target, float wheelSpeed)
{
    const TransmissionSettings& transmission = settings.transmission;
    // Leaving neutral takes no time: the driver waits with the gear chosen and the clutch down.
    shiftTimeLeft = gear == 0 ? 0 : transmission.shiftDuration;
    if (!transmission.automatic && gear > 0 && target > gear) {
        // An over-revved lever baulks: the synchronisers have more speed to shed.
        const float overRev = settings.engine.OverRev(ShaftRpm(transmission, gear, wheelSpeed));
        const float drop = 1 - transmission.OverallRatio(target) / transmission.OverallRatio(gear);
        shiftTimeLeft += transmission.lateShiftDelay * overRev *
                         std::max(1.f, drop * drop / (kUsualDrop * kUsualDrop));
    }
    gear = target;
    timeInGear = 0;
}

int Gearbox::AutomaticChoice(const Settings& settings, float wheelSpeed) const
{
    const TransmissionSettings& transmission = settings.transmission;
    const float upshiftRpm =
        std::min(transmission.upshiftRpm, settings.engine.revLimiterRpm - kLimiterMarginRpm);
    if (ShaftRpm(transmission, gear, wheelSpeed) >= upshiftRpm) return gear + 1;

    const int lowest = transmission.sequential ? std::max(1, gear - 1) : 1;
    for (int lower = lowest; lower < gear; ++lower) {
        if (ShaftRpm(transmission, lower, wheelSpeed) < kDownshiftShare * upshiftRpm) return lower;
    }
    return gear;
}

}  // namespace vehicle
