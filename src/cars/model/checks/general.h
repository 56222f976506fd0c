#pragma once

#include <string>
#include <string_view>

#include "cars/model/values/car_value.h"

namespace cars {

/// Small steps that every screen which sells something shares.
struct General {
    /// A VIN that none of the player's cars has.
    static std::string GenerateCarVIN(int year, std::string_view vinGenerator);
    static float CalculateCarTorque(float power, float rpm) { return TorqueOf(power, rpm); }
    /// Takes Zeda Rezaz (`coins`) or Duzir Eridi, and answers the balance before. It neither
    /// checks the balance nor saves; core::TopBar::Pay also counts the bar's figure down.
    static float ReduceCurrency(bool coins, float amount);
};

}  // namespace cars
