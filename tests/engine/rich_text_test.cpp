/*
 * Compares rich text with the styled text it should become; nullopt stands for input in which no
 * known tag was found.
 */
#include "engine/ui/rich_text.h"

#include <gmock/gmock.h>

namespace ui {
namespace {

TEST(RichText, ConvertsKnownTagsAndEscapesEverythingElse)
{
    // Alpha moves from the end of a colour to its front, as in #FEF2A080 to #80FEF2A0. A tag with
    // an extra attribute is escaped whole.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"plain 1 < 2", std::nullopt},
        {"<img src=\"x\">", std::nullopt},
        {"<b>a</b> & <img src=x>\n", "<b>a</b> &amp; &lt;img src=x&gt;<br>"},
        {"<color=red>a</color>", "<font color=\"red\">a</font>"},
        {"<color=#FEF2A080>a", "<font color=\"#80FEF2A0\">a"},
        {"<size=%45>a</size>", "<font size=\"1\">a</font>"},
        {"<i><color=red size=7>", "<i>&lt;color=red size=7&gt;"},
    };
    for (const auto& [rich, styled] : cases) {
        EXPECT_EQ(ToStyledText(rich), styled) << rich;
    }
}

TEST(RichText, EscapedTextHoldsNoTags)
{
    EXPECT_EQ(ToStyledText(EscapeRichText("<b>me</b><color=red>")), std::nullopt);
}

}  // namespace
}  // namespace ui
