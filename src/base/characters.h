#pragma once

#include <string_view>

namespace base {

/// A character that shows nothing, or that changes the order or the look of those around it, so
/// that a text holding it can pass for another.
bool IsHidden(char32_t code);

bool HasControlCharacter(std::string_view text);
/// Whether the text holds a character that shows nothing or turns the writing around.
bool HasHiddenCharacter(std::string_view text);

}  // namespace base
