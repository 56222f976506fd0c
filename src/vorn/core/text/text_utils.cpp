/*
 * Turns custom data maps into rich text and tests the characters of UTF-8 text. The map functions
 * all end in Describe, which writes each key in bold, lets ValueText choose the form by the type
 * held, and adds a ChangeMark where an earlier map has the same key. The character tests decode
 * through Characters first, so that they judge whole characters and not single bytes.
 */
#include "vorn/core/text/text_utils.h"

#include <algorithm>
#include <cmath>
#include <locale>

#include <fmt/format.h>

#include "base/number_format.h"
#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn {
namespace {

constexpr base::Color kGainColor{0, 1, 0};
constexpr base::Color kLossColor{1, 0, 0};

// A string has begin() too, so it is ruled out by name; otherwise it would be printed one
// character to a line.
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list)
{
    list.begin();
};

const std::locale& Unicode()
{
    // Built once, on first use, and kept until exit, so the facet that Characters takes from it
    // stays valid. The constructor throws when the system has no such locale.
    static const std::locale locale("C.UTF-8");
    return locale;
}

/// The characters of a UTF-8 text; where it is malformed, the rest becomes one U+FFFD.
std::wstring Characters(std::string_view text)
{
    const auto& codec = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(Unicode());
    // Each UTF-8 character takes at least one byte, so the byte count is room enough; the resize
    // below trims the rest. "é" is two bytes but one character.
    std::wstring characters(text.size(), L'\0');
    std::mbstate_t state{};
    const char* const end = text.data() + text.size();
    const char* read = text.data();
    wchar_t* written = characters.data();
    // Decoding stops at the first malformed or cut-off character, leaving read at that byte and
    // written just past the last good character.
    codec.in(state, text.data(), end, read, characters.data(), written + characters.size(),
             written);
    characters.resize(written - characters.data());
    // Bytes left over mean that decoding stopped early: "ab", a bad byte and "cd" become "ab" and
    // one U+FFFD.
    if (read != end) characters += L'\uFFFD';
    return characters;
}

std::string Bold(base::Color color, std::string_view text)
{
    return fmt::format("<color=#{0}><b>{1}</b></color>", color.RgbHex(), text);
}

template <class T>
std::string ValueText(const T& value, base::Color color)
{
    // A list calls this function again for each element and starts each on a new line, so [1, 2]
    // puts " - 1" and " - 2" on lines below the key.
    if constexpr (List<T>) {
        std::string lines;
        for (const auto& element : value) {
            lines += '\n' + ValueText(element, color);
        }
        return lines;
    } else if constexpr (std::same_as<T, bool>) {
        // Needs its own branch, since fmt would write true and false in lower case.
        return Bold(color, value ? " - True" : " - False");
    } else if constexpr (std::same_as<T, float>) {
        return Bold(color, " - " + base::FormatGeneral(value));
    } else {
        return Bold(color, fmt::format(" - {}", value));
    }
}

/// A float counts as its shortest decimal, so that 0.3 less 0.2 shows as 0.1.
std::optional<double> AsNumber(const CustomDataValue& value)
{
    if (TypeUtils::IsInt(value)) return std::get<int>(value);
    // Widening 0.3f directly would give about 0.300000012; going through its text gives the double
    // nearest to 0.3.
    if (TypeUtils::IsFloat(value))
        return base::ParseNumber<double>(fmt::to_string(std::get<float>(value)));
    // Booleans, texts and lists have no number, so ChangeMark leaves them unmarked.
    return std::nullopt;
}

std::string ChangeMark(const CustomDataValue& before, const CustomDataValue& after)
{
    const auto from = AsNumber(before);
    const auto to = AsNumber(after);
    // From 10 to 12.5 gives a green "+2.5", from 10 to 8 a red "-2", and equal values give
    // nothing.
    if (!from || !to || *from == *to) return "";
    // Back to float, because 0.3 - 0.2 in double is 0.09999999999999998, which rounds to 0.1
    // there. The size has no sign, so the next line adds one.
    const std::string size = base::FormatGeneral(static_cast<float>(std::abs(*to - *from)));
    return " " + (*to > *from ? Bold(kGainColor, "+" + size) : Bold(kLossColor, "-" + size));
}

std::string Describe(const std::optional<CustomDataMap>& map, base::Color titleColor,
                     base::Color valueColor, const std::optional<CustomDataMap>& earlier = {})
{
    // An item without such data gives an empty text, not an error.
    if (!map) return "";
    std::vector<std::string> entries;
    for (const auto& [key, value] : *map) {
        std::string entry = Bold(titleColor, key);
        entry += std::visit([&](const auto& held) { return ValueText(held, valueColor); }, value);
        // A key that is new in this map has nothing to compare with and gets no mark. Callers that
        // pass no earlier map get no marks at all.
        if (earlier && earlier->contains(key)) entry += ChangeMark(earlier->at(key), value);
        entries.push_back(std::move(entry));
    }
    return fmt::to_string(fmt::join(entries, "\n"));
}

}  // namespace

bool TypeUtils::IsSupportedList(const CustomDataValue& value)
{
    // Uses the same concept as ValueText, so what counts as a list here is exactly what is printed
    // as one there.
    return std::visit([]<class T>(const T&) { return List<T>; }, value);
}

bool TypeUtils::IsFloat(const CustomDataValue& value)
{
    return std::holds_alternative<float>(value);
}

bool TypeUtils::IsInt(const CustomDataValue& value)
{
    return std::holds_alternative<int>(value);
}

bool TextUtils::ContainSpecialSymbols(std::string_view text)
{
    // A space or a hyphen counts as special, and so does the U+FFFD of malformed text. An empty
    // text has none.
    return std::ranges::any_of(Characters(text),
                               [](wchar_t c) { return !std::isalnum(c, Unicode()); });
}

bool TextUtils::ContainUpperCase(std::string_view text)
{
    return std::ranges::any_of(Characters(text),
                               [](wchar_t c) { return std::isupper(c, Unicode()); });
}

std::string TextUtils::GetDiscountText(int discount)
{
    return fmt::format("-{}%", discount);
}

std::string TextUtils::ConvertCustomDataToReadableText(const CustomDataMap& map,
                                                       base::Color titleColor,
                                                       base::Color valueColor)
{
    return Describe(map, titleColor, valueColor);
}

std::string TextUtils::GetCustomDataAsReadableText(const VornInventoryItem& item,
                                                   base::Color titleColor, base::Color valueColor)
{
    return Describe(item.GetCustomDataAsDictionary(), titleColor, valueColor);
}

std::string TextUtils::GetCurrentUpgradeCustomDataAsReadableText(const VornInventoryItem& item,
                                                                 base::Color titleColor,
                                                                 base::Color valueColor)
{
    return Describe(item.GetCurrentUpgradeCustomDataAsDictionary(), titleColor, valueColor);
}

std::string TextUtils::GetNextUpgradeCustomDataAsReadableText(const VornInventoryItem& item,
                                                              base::Color titleColor,
                                                              base::Color valueColor)
{
    // The next level is described and the current one is the earlier map; swapped, gains would
    // show as losses.
    return Describe(item.GetNextUpgradeCustomDataAsDictionary(), titleColor, valueColor,
                    item.GetCurrentUpgradeCustomDataAsDictionary());
}

}  // namespace vorn
