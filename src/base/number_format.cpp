/*
 * Rounds numbers in decimal first and only then lets fmt print them. `FormatFixed` for doubles
 * does the central work: the grouped formats put commas into its result, and the float overload
 * converts its input and delegates to it.
 */
#include "base/number_format.h"

#include <cmath>

#include <fmt/format.h>

#include "base/text.h"

namespace base {
namespace {

/// The decimal number that `value` reads as, so that 2.675 rounds up although it is stored lower.
double AsWritten(double value, int significantDigits)
{
    // For 1.005 with two decimals the scaled value is 100.49999999999999; 15 digits read it as
    // 100.5, which rounds to 101 and gives "1.01".
    return ParseNumber<double>(fmt::format("{:.{}g}", value, significantDigits)).value_or(value);
}

template <class Number>
Number WithoutNegativeZero(Number value)
{
    // -0.0 equals 0, so -0.2 without decimals prints as "0", not "-0".
    return value == 0 ? 0 : value;
}

}  // namespace

std::string FormatGrouped(double value)
{
    return std::round(value) == 0 ? std::string() : FormatGroupedOrZero(value);
}

std::string FormatGroupedOrZero(double value)
{
    std::string text = FormatFixed(value, 0);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right so that earlier positions stay valid. "-123456" gets its comma at 4,
    // then stops at 1, before a comma could follow the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

std::string FormatFixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(AsWritten(value * scale, 15)) / scale;
    return fmt::format("{:.{}f}", WithoutNegativeZero(rounded), decimals);
}

std::string FormatFixed(float value, int decimals)
{
    // Widening 2.675f directly would give 2.67499995 and round down; its shortest text, "2.675",
    // rounds to "2.68".
    return FormatFixed(ParseNumber<double>(fmt::to_string(value)).value_or(value), decimals);
}

std::string FormatGeneral(float value)
{
    return fmt::format("{:.7G}", WithoutNegativeZero(value));
}

std::string FormatGeneral(double value)
{
    return fmt::format("{:.15G}", WithoutNegativeZero(value));
}

}  // namespace base
