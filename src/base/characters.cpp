#include "base/characters.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/unicode.h"

namespace base {
namespace {

/// Characters that show nothing, or that change the order or the look of those around them, so
/// that a text holding them can pass for another: the format characters, the C1 controls, the
/// variation selectors and tags, and the fillers that are drawn blank. First and last of each run.
constexpr std::pair<char32_t, char32_t> kHidden[] = {
    {0x0080, 0x009F},    // C1 controls
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner and joiner; direction marks
    {0x2028, 0x202E},    // line and paragraph separators; direction embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, direction isolates
    {0x2800, 0x2800},    // blank Braille pattern
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE007F},  // tags
    {0xE0100, 0xE01EF},  // variation selectors supplement
};

}  // namespace

bool IsHidden(char32_t code)
{
    return std::ranges::any_of(
        kHidden, [code](const auto& run) { return run.first <= code && code <= run.second; });
}

bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char byte) { return std::iscntrl(byte); });
}

bool HasHiddenCharacter(std::string_view text)
{
    while (!text.empty()) {
        const Utf8Character next = FirstCharacterOf(text);
        if (IsHidden(next.code)) return true;
        text.remove_prefix(next.size);
    }
    return false;
}

}  // namespace base
