#pragma once

#include <cstddef>
#include <string_view>

namespace base {

/// One character of a UTF-8 text.
struct Decoded {
    static constexpr char32_t kUnreadable = 0xFFFD;

    char32_t code = kUnreadable;
    std::size_t size = 1;  ///< In bytes.
};

/// The first character of a text that is not empty. A byte that is not valid UTF-8 reads as one
/// unreadable character.
Decoded DecodeFirst(std::string_view text);

/// A character that shows nothing, or that changes the order or the look of those around it, so
/// that a text holding it can pass for another.
bool IsHidden(char32_t code);

bool HasControlCharacter(std::string_view text);
/// Whether the text holds a character that shows nothing or turns the writing around.
bool HasHiddenCharacter(std::string_view text);

}  // namespace base
