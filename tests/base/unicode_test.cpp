#include <gmock/gmock.h>

#include "base/text.h"
#include "base/unicode.h"

namespace {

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
