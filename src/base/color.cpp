/*
 * Converts colours to and from hex text, and blends them channel by channel.
 */
#include "base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace base {
namespace {

long ToByte(float channel)
{
    // Clamped first, so that a channel outside 0 to 1 still gives two digits; 0.5 becomes 127.5
    // and rounds to 128.
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means bad text.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // "FF000080" gives red with alpha 128 / 255.
    return text.size() == 6 ? Rgb(bits) : Rgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.0f);
}

std::string Color::RgbHex() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::RgbaHex() const
{
    return fmt::format("{}{:02X}", RgbHex(), ToByte(a));
}

Color Mix(Color from, Color to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
            std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

}  // namespace base
