#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

/// Turns the game's rich text (`<b>`, `<i>`, `<u>`, `<color=red>`, `<color=#RRGGBB[AA]>`,
/// `<size=%45>`) into the toolkit's styled text, in which any other "<" shows as itself. Gives
/// nothing for a text without tags.
std::optional<std::string> ToStyledText(std::string_view richText);

/// Makes what a player wrote safe to put inside a rich text: its tags show as they were typed.
std::string EscapeRichText(std::string_view text);

}  // namespace ui
