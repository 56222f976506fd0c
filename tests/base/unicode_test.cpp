#include <gmock/gmock.h>

#include "base/text.h"
#include "base/unicode.h"

namespace {

/// Each character of the text, from the first or from the last.
std::vector<char32_t> Characters(std::string_view text, bool fromTheEnd)
{
    std::vector<char32_t> read;
    while (!text.empty()) {
        const base::Utf8Character next =
            fromTheEnd ? base::LastCharacterOf(text) : base::FirstCharacterOf(text);
        read.insert(fromTheEnd ? read.begin() : read.end(), next.code);
        text.remove_prefix(fromTheEnd ? 0 : next.size);
        text.remove_suffix(fromTheEnd ? next.size : 0);
    }
    return read;
}

// The readings are ICU's (icu::UnicodeString::fromUTF8 and U8_NEXT_OR_FFFD agree on them): a
// surrogate, a form longer than it needs to be or one beyond U+10FFFF is U+FFFD for each byte.
TEST(Unicode, BytesOfNoCharacterReadAsICUReadsThem)
{
    constexpr char32_t X = 0xFFFD;
    const std::vector<std::pair<std::string, std::vector<char32_t>>> readings{
        {"\xED\xA0\x80", {X, X, X}},                       // the first surrogate
        {"\xED\xBF\xBF", {X, X, X}},                       // the last
        {"\xED\xAF\xBF\xED\xBF\xBF", {X, X, X, X, X, X}},  // a pair, as UTF-16 would hold it
        {"<\xED\xB0\x80>", {'<', X, X, X, '>'}},
        {"\xED\x9F\xBF", {0xD7FF}},
        {"\xEE\x80\x80", {0xE000}},
        {"\xC0\x80", {X, X}},
        {"\xC1\xBF", {X, X}},
        {"\xC2\x80", {0x80}},
        {"\xE0\x80\x80", {X, X, X}},
        {"\xE0\x9F\xBF", {X, X, X}},
        {"\xE0\xA0\x80", {0x800}},
        {"\xF0\x80\x80\x80", {X, X, X, X}},
        {"\xF0\x8F\xBF\xBF", {X, X, X, X}},
        {"\xF0\x90\x80\x80", {0x10000}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"\xF4\x90\x80\x80", {X, X, X, X}},
        {"\xF5\x80\x80\x80", {X, X, X, X}},
        {"\xF8\x88\x80\x80\x80", {X, X, X, X, X}},
        {"\x80\xFF", {X, X}},
    };
    for (const auto& [text, read] : readings) {
        EXPECT_EQ(Characters(text, false), read) << testing::PrintToString(text);
        EXPECT_EQ(Characters(text, true), read) << testing::PrintToString(text) << " from the end";
    }
}

TEST(Unicode, SpacesOfEveryWidthAreTrimmedAndEachRunInsideIsOne)
{
    const std::string kOverlongSpace = "\xC0\xA0";  // No space at all.
    const std::vector<std::pair<std::string, std::string>> spaced{
        {"\u00A0\t Ada\u3000\n", "Ada"},
        {"\u2028Ada\u2002\u2003 Lovelace\u0085", "Ada Lovelace"},
        {"Ada\u200BLovelace", "Ada\u200BLovelace"},
        {"Ada\tLovelace", "Ada\tLovelace"},
        {"\u00A0\u205F", ""},
        {"", ""},
        {"Ada \xE2\x80", "Ada \xE2\x80"},  // cut short
        {kOverlongSpace + "Ada", kOverlongSpace + "Ada"},
        {"\x80\xA0", "\x80\xA0"},
    };
    for (const auto& [given, single] : spaced) {
        EXPECT_EQ(base::SingleSpaced(given), single) << given;
    }
    EXPECT_EQ(base::Trim("\u202F Ada\u00A0Lovelace \u1680"), "Ada\u00A0Lovelace");
}

}  // namespace
