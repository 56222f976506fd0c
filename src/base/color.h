#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb)
    {
        return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    }

    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string RgbHex() const;   ///< "RRGGBB".
    std::string RgbaHex() const;  ///< "RRGGBBAA".

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Mix(Color from, Color to, float share);

}  // namespace base
