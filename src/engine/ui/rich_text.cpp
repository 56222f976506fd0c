/*
 * Rewrites rich text as styled text in one pass: each "<" that opens a known tag is replaced by
 * its counterpart, and everything else is escaped character by character. EscapeRichText works the
 * other way round, breaking up tags beforehand so that this pass does not recognise them.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>

#include "base/color.h"
#include "base/text.h"

namespace ui {

namespace {

/// Invisible, and no tag begins with it.
constexpr std::string_view kWordJoiner = "\u2060";

std::optional<std::string> ColorTag(std::string_view value)
{
    // The toolkit wants alpha first: #FF000080 becomes #80FF0000.
    if (const auto color = base::Color::FromHex(value)) {
        return "<font color=\"#" + color->RgbaHex().substr(6) + color->RgbHex() + "\">";
    }
    // Only letters pass, so the value cannot close the quoted attribute.
    const bool isName = std::ranges::all_of(value, [](unsigned char c) { return std::isalpha(c); });
    if (!isName || value.empty()) return std::nullopt;
    return "<font color=\"" + std::string(value) + "\">";
}

/// Styled text knows seven sizes; this picks the one nearest to a percentage.
std::optional<std::string> SizeTag(std::string_view value)
{
    constexpr int kUpperPercents[] = {75, 90, 110, 135, 175, 220};
    const auto percent = base::ParseNumber<int>(base::ReplaceAll(value, "%", ""));
    if (!percent) return std::nullopt;
    // Takes the first bound not below the percentage: 45 gives size 1, 100 gives 3, and above 220
    // gives 7.
    const auto step = std::ranges::lower_bound(kUpperPercents, *percent) - kUpperPercents;
    return "<font size=\"" + std::to_string(step + 1) + "\">";
}

std::optional<std::string> StyledTag(std::string_view tag)
{
    for (const std::string_view same : {"b", "/b", "i", "/i", "u", "/u", "br"}) {
        if (tag == same) return "<" + std::string(tag) + ">";
    }
    if (tag == "/color" || tag == "/size") return "</font>";
    // Without "=" the whole tag is taken as the value, but then neither prefix below matches.
    const std::string value = base::ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
    if (tag.starts_with("color=")) return ColorTag(value);
    if (tag.starts_with("size=")) return SizeTag(value);
    return std::nullopt;
}

// Takes a reference because the default case returns a view of the character itself; a copy would
// be gone by then.
std::string_view Escaped(const char& character)
{
    switch (character) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        case '\n':
            return "<br>";
        default:
            return {&character, 1};
    }
}

}  // namespace

std::optional<std::string> ToStyledText(std::string_view richText)
{
    if (richText.find('<') == std::string_view::npos) return std::nullopt;
    std::string styled;
    bool hasTags = false;
    for (std::size_t i = 0; i < richText.size(); ++i) {
        const std::size_t end = richText[i] == '<' ? richText.find('>', i) : std::string_view::npos;
        const auto tag = end != std::string_view::npos
                             ? StyledTag(richText.substr(i + 1, end - i - 1))
                             : std::nullopt;
        if (tag) {
            styled += *tag;
            hasTags = true;
            i = end;
        } else {
            // After an unknown tag only its "<" is consumed, so in "a < <b>x</b>" the real tag is
            // still found.
            styled += Escaped(richText[i]);
        }
    }
    return hasTags ? std::optional(styled) : std::nullopt;
}

std::string EscapeRichText(std::string_view text)
{
    return base::ReplaceAll(text, "<", "<" + std::string(kWordJoiner));
}

}  // namespace ui
