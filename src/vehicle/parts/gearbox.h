#pragma once

#include <string>

#include "vehicle/input.h"
#include "vehicle/settings.h"

namespace vehicle {

/// The running state of a gearbox. `gear` changes as a shift begins; drive returns as it ends.
struct Gearbox {
    int gear = 0;
    float shiftTimeLeft = 0;  ///< s.
    float timeInGear = 0;     ///< Since drive returned (s).

    bool IsShifting() const { return shiftTimeLeft > 0; }
    /// "R", "N", "1", "2" and so on.
    std::string GearName() const;

    /// Takes the shift requests out of `input`. `wheelSpeed` is that of the driven wheels (rad/s).
    void Step(const Settings& settings, Input& input, float wheelSpeed, float dt);

private:
    void Shift(const Settings& settings, int target, float wheelSpeed);
    int AutomaticChoice(const Settings& settings, float wheelSpeed) const;
};

}  // namespace vehicle
