#pragma once

#include <string>

namespace cars {

/// The number of a value that is a word, or that does not apply.
inline constexpr float kNoNumber = -1;
inline constexpr float kHorsepowerPerKilowatt = 1.34f;

/// One value of a car: a number, or kNoNumber and a word.
struct CarValue {
    float number = kNoNumber;
    std::string text;

    bool operator==(const CarValue&) const = default;
};

/// Rounds to two decimals, halves to even.
float RoundToHundredths(float number);

/// The torque (N m, to two decimals) of a power (kW) at an engine speed (rpm).
float TorqueOf(float power, float rpm);

/// "6 Speed Gearbox": the name of a gear set, whose first word names its gearing profile.
std::string GearboxName(int forwardGears);

}  // namespace cars
