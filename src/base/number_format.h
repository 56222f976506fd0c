#pragma once

#include <string>

/// The number formats of the game's texts. Halves round away from zero. For padded whole numbers
/// ("00") use fmt's "{:02}".
namespace base {

/// "#,#": whole, with commas between thousands, and empty for 0.
std::string FormatGrouped(double value);
/// "#,0": the same, but "0" for 0.
std::string FormatGroupedOrZero(double value);

/// "F2" and the like: exactly so many decimals.
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);

/// As few digits as needed: 7 significant ones at most for a float, 15 for a double.
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

}  // namespace base
