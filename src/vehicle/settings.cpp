/*
 * Checks a car's settings before they are simulated and derives a few speeds from them. FindFault
 * runs the groups of checks in turn and returns the first complaint as a readable sentence, or
 * nothing when all pass. The groups differ in the lowest value they accept and share FindOutside,
 * which does the comparing and the wording. OverRev and TopSpeedInGear do no checking of their own
 * and count on settings that have passed.
 */
#include "vehicle/settings.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "vehicle/units.h"

namespace vehicle {
namespace {

/// Bounds far beyond any car, within which no product of settings overflows a float.
constexpr float kSmallest = 1e-4f;
constexpr float kLargest = 1e6f;

// The name is only pointed to, so it must outlive the check; the callers here pass string
// literals.
struct Field {
    const char* name;
    float value;
};

std::optional<std::string> FindOutside(float lowest, const char* demand,
                                       std::initializer_list<Field> fields)
{
    for (const Field& field : fields) {
        // The test is written as what passes, because NaN fails every comparison and so falls
        // through to the message. Infinity is caught by the upper bound.
        if (field.value >= lowest && field.value <= kLargest) continue;
        return std::string(field.name) + " must be " + demand + ", not " +
               std::to_string(field.value);
    }
    return std::nullopt;
}

// Settings that the calculations divide by or that would cancel a product at zero. Wheel width is
// a divisor in the tyres' friction, and a grip of 0 would leave Tyres with no driven axle. The
// bound is kSmallest, not 0, so a tiny positive value is refused as well. A setting is checked
// even when its feature is switched off, as with the power gain of a disabled compressor.
std::optional<std::string> FindNotPositive(const Settings& car)
{
    return FindOutside(kSmallest, "a positive number",
                       {{"maximum power", car.engine.maxPower},
                        {"rev limiter", car.engine.revLimiterRpm},
                        {"engine inertia", car.engine.inertia},
                        {"power gain", car.engine.induction.powerGain},
                        {"nitro power coefficient", car.nitro.powerCoefficient},
                        {"clutch slip torque", car.clutch.slipTorque},
                        {"final drive", car.transmission.finalDrive},
                        {"upshift rpm", car.transmission.upshiftRpm},
                        {"transmission efficiency", car.transmission.efficiency},
                        {"wheel radius", car.wheels.radius},
                        {"wheel width", car.wheels.width},
                        {"wheel mass", car.wheels.mass},
                        {"forward grip", car.wheels.forward.grip},
                        {"side grip", car.wheels.side.grip},
                        {"preset grip", car.wheels.preset.grip},
                        {"spring force", car.suspension.springForce},
                        {"spring length", car.suspension.springLength},
                        {"base mass", car.body.baseMass},
                        {"wheelbase", car.body.wheelbase},
                        {"body length", car.body.length},
                        {"body width", car.body.width},
                        {"brake torque", car.brakeTorque}});
}

// Settings for which zero has a meaning of its own: no speed limit, instant boost, or front-wheel
// drive for the torque bias.
std::optional<std::string> FindNegative(const Settings& car)
{
    return FindOutside(0, "zero or a positive number",
                       {{"idle rpm", car.engine.idleRpm},
                        {"spool-up time", car.engine.induction.spoolUpTime},
                        {"nitro capacity", car.nitro.capacity},
                        {"nitro charge", car.nitro.charge},
                        {"nitro flow", car.nitro.flow},
                        {"clutch inertia", car.clutch.inertia},
                        {"clutch engagement rpm", car.clutch.engagementRpm},
                        {"shift duration", car.transmission.shiftDuration},
                        {"late-shift delay", car.transmission.lateShiftDelay},
                        {"torque bias", car.torqueBias},
                        {"preset slip loss", car.wheels.preset.slipLoss},
                        {"bump rate", car.suspension.bumpRate},
                        {"rebound rate", car.suspension.reboundRate},
                        {"anti-roll bar force", car.suspension.antiRollBarForce},
                        {"frontal area", car.aerodynamics.frontalArea},
                        {"frontal drag", car.aerodynamics.frontalDrag},
                        {"front downforce", car.aerodynamics.downforce[0]},
                        {"rear downforce", car.aerodynamics.downforce[1]},
                        {"driver mass", car.body.driverMass},
                        {"centre-of-mass height", car.body.centreOfMassHeight},
                        {"speed limit", car.speedLimit}});
}

/// The settings that are clamped or only stored, so that any number will do.
std::optional<std::string> FindNotFinite(const Settings& car)
{
    // Tyres clamps the stiffness, slip torque and power ramp to usable shares, so a power ramp of
    // 3 acts as 1 and passes here.
    for (const DifferentialSettings& axle : {car.frontDifferential, car.rearDifferential}) {
        const auto fault = FindOutside(-kLargest, "a number",
                                       {{"differential stiffness", axle.stiffness},
                                        {"differential slip torque", axle.slipTorque},
                                        {"differential power ramp", axle.powerRamp},
                                        {"differential coast ramp", axle.coastRamp}});
        if (fault) return fault;
    }
    // Camber, toe and the centre of mass may be negative. Camber and toe are squared later, and
    // even the largest value accepted here gives 1e12, well within a float.
    return FindOutside(-kLargest, "a number",
                       {{"forward stiffness", car.wheels.forward.stiffness},
                        {"side stiffness", car.wheels.side.stiffness},
                        {"camber", car.wheels.camber},
                        {"toe", car.wheels.toe},
                        {"caster", car.wheels.caster},
                        {"rim offset", car.wheels.rimOffset},
                        {"anti-squat", car.suspension.antiSquat},
                        {"force application distance", car.suspension.forceApplicationDistance},
                        {"side drag", car.aerodynamics.sideDrag},
                        {"centre-of-mass z", car.body.centreOfMassZ}});
}

// Checks the list in the layout that OverallRatio reads: reverse at 0, neutral at 1, forward gears
// from 2. The size comes first because the later steps index the list without looking. Neutral's
// entry is skipped, since OverallRatio returns 0 for it without reading the list. The order of the
// forward ratios is not checked.
std::optional<std::string> FindGearFault(const std::vector<float>& gears)
{
    if (gears.size() < 3) return "the gear list needs reverse, neutral and a forward gear";
    if (auto fault = FindOutside(-kLargest, "a number", {{"reverse ratio", gears[0]}}))
        return fault;
    // A forward ratio has to be above zero because TopSpeedInGear divides by it.
    for (const float ratio : std::span(gears).subspan(2)) {
        if (auto fault = FindOutside(kSmallest, "a positive number", {{"gear ratio", ratio}})) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace

// Measures how far rpm has gone from just past the power peak to the limiter. With the default
// engine the peak is at 6160 rpm and the start at 6300, so 6475 rpm is a quarter of the way and
// the root makes it 0.5. Beyond the limiter the result stays at 1.
float EngineSettings::OverRev(float rpm) const
{
    constexpr float kGraceRpm = 140;
    const float start = PeakPowerRpm() + kGraceRpm;
    // When the peak is so close to the limiter that the grace covers the gap, there is no range to
    // measure. Returning 0 also keeps the divisor below positive.
    if (rpm <= start || revLimiterRpm <= start) return 0;
    return std::sqrt(std::min(1.f, (rpm - start) / (revLimiterRpm - start)));
}

// Converts the limiter to the wheel's turning speed and then to road speed. The default first gear
// gives 0.33 * 733 / (3.3 * 4), about 18.3 m/s. The gear must be from 1 to TopGear(): neutral
// would divide by zero, and a higher gear would read past the list.
float Settings::TopSpeedInGear(int gear) const
{
    return wheels.radius * kRadiansPerSecondPerRpm * engine.revLimiterRpm /
           transmission.OverallRatio(gear);
}

std::optional<std::string> FindFault(const Settings& settings)
{
    if (auto fault = FindNotPositive(settings)) return fault;
    if (auto fault = FindNegative(settings)) return fault;
    if (auto fault = FindNotFinite(settings)) return fault;
    // IsValid also refuses non-finite keys and keys out of order, so this message covers those
    // cases too.
    if (!settings.engine.powerCurve.IsValid()) return "the power curve gives no power";
    return FindGearFault(settings.transmission.gears);
}

}  // namespace vehicle
