#pragma once

#include <string>
#include <string_view>

namespace cars {

/// Draws well-formed vehicle identification numbers in the North American layout (49 CFR 565).
/// Keeping them unique among the player's cars is up to the caller.
struct VINGenerator {
    /// Throws std::invalid_argument for a make that IsMake denies.
    static std::string GetVin(int modelYear, std::string_view make);
    static bool IsMake(std::string_view make);

    static char ModelYearToLetter(int modelYear);
    /// Positions 1 to 3: one of the make's manufacturer identifiers.
    static std::string GetWmi(std::string_view make);
    /// Positions 4 to 9: the vehicle descriptor, with any digit in place of the check digit.
    static std::string GetVds();
    /// Positions 10 to 17: year, plant and serial number.
    static std::string GetVis(int modelYear);
    /// Puts the right check digit into a VIN of 17 characters.
    static std::string MakeValid(std::string vin);
    static int VinCharacterToNumber(char character);
};

}  // namespace cars
