#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

/// One character of a UTF-8 text. A byte that does not belong to a valid one reads as U+FFFD, the
/// replacement character: so does each byte of a surrogate, of a form longer than it needs to be
/// and of one beyond U+10FFFF, as ICU reads them.
struct Utf8Character {
    char32_t code = 0;
    std::size_t size = 1;  ///< In bytes.
};

/// The first or last character of a text that is not empty.
Utf8Character FirstCharacterOf(std::string_view text);
Utf8Character LastCharacterOf(std::string_view text);

/// Whether the character is one of Unicode's spaces: the plain one, the no-break ones and those of
/// set widths.
bool IsSpace(char32_t code);
/// Whether Unicode counts the character as white space: a space, a tab or a line break.
bool IsBlank(char32_t code);

/// Trimmed, and each run of spaces inside it, of whatever script or width, one plain space.
std::string SingleSpaced(std::string_view text);

}  // namespace base
