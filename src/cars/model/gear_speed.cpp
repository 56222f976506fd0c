/*
 * Works out the road speed of a gear from wheel size, engine speed and ratios, and words it for
 * display in three units.
 */
#include "cars/model/gear_speed.h"

#include <fmt/format.h>
#include <cstdlib>

#include "base/number_format.h"
#include "vehicle/settings.h"

namespace cars {

namespace {

// One turn a minute is 2π/60 radians a second.
constexpr float kRadiansPerSecondPerRpm = 0.10471976f;
constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kMphPerMetrePerSecond = 2.24f;

}  // namespace

// The two ratios divide engine speed down to wheel speed: 6000 rpm through 3 and 4 turns the wheel
// at 500 rpm, which on a 0.3 m radius is about 15.7 m/s.
GearSpeed::GearSpeed(float wheelRadius, float rpm, float gearRatio, float finalDrive)
    : metresPerSecond(wheelRadius * kRadiansPerSecondPerRpm * (rpm / (gearRatio * finalDrive)))
{
}

GearSpeed::GearSpeed(const vehicle::Settings& settings, int gear)
    : GearSpeed(settings.wheels.radius, settings.engine.revLimiterRpm,
                settings.transmission.gears.at(gear), settings.transmission.finalDrive)
{
}

std::string GearSpeed::GearText(int number) const
{
    return fmt::format("{}{}: {} m/s [{}]", number < 0 ? 'R' : 'D', std::abs(number),
                       base::FormatFixed(metresPerSecond, 1), MaxSpeedText());
}

std::string GearSpeed::MaxSpeedText() const
{
    return fmt::format("{} km/h | {} mph",
                       base::FormatFixed(metresPerSecond * kKmhPerMetrePerSecond, 1),
                       base::FormatFixed(metresPerSecond * kMphPerMetrePerSecond, 1));
}

}  // namespace cars
