#pragma once

#include <string>

namespace vehicle {
struct Settings;
}

namespace cars {

/// The speed at which a gear meets the rev limiter; negative in reverse.
struct GearSpeed {
    GearSpeed(float wheelRadius, float rpm, float gearRatio, float finalDrive);
    /// `gear` is a position in the car's gear list.
    GearSpeed(const vehicle::Settings& settings, int gear);

    /// "D1: 17.5 m/s [63.0 km/h | 39.2 mph]". Forward gears count from 1, reverse ones from -1.
    std::string GearText(int number) const;
    std::string MaxSpeedText() const;

    float metresPerSecond;
};

}  // namespace cars
