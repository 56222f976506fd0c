/*
 * Multiplying by one of the conversion factors gives the unit its name starts with, and dividing
 * goes back: 10 m/s times kKmhPerMetrePerSecond is 36 km/h.
 */
#pragma once

#include <numbers>

namespace vehicle {

constexpr float kGravity = 9.81f;    ///< m/s^2.
constexpr float kAirDensity = 1.2f;  ///< kg/m^3.
constexpr float kRadiansPerSecondPerRpm = std::numbers::pi_v<float> / 30;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kMphPerMetrePerSecond = 2.236936f;
constexpr float kKilowattsPerHorsepower = 0.7457f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kMetresPerMile = 1609.344f;

}  // namespace vehicle
