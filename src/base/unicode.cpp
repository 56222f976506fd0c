/*
 * Decodes UTF-8 one character at a time from either end of a text and sorts code points into
 * spaces and blanks. A malformed byte yields U+FFFD with size 1, so loops that advance by the size
 * always make progress. Both decoders need a text that is not empty.
 */
#include "base/unicode.h"

#include "base/text.h"

namespace base {
namespace {

constexpr char32_t kUnreadable = 0xFFFD;
constexpr char32_t kLast = 0x10FFFF;
/// The halves of UTF-16's pairs, which are no characters of their own.
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

}  // namespace

Utf8Character FirstCharacterOf(std::string_view text)
{
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  ///< By size; less is overlong.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lead < 0x80) return {lead, 1};
    // Rejects stray continuation bytes, and characters cut off by the end of the text before the
    // loop could read past it.
    if (size == 1 || size > text.size() || lead > 0xF4) return {kUnreadable, 1};
    // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3; the loop
    // then makes (3 << 6) | 0x29 = 0xE9, "é".
    char32_t code = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {kUnreadable, 1};
        code = (code << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, less than the 0x80 that two bytes must reach, so it is refused.
    if (code < kLeast[size] || code > kLast) return {kUnreadable, 1};
    if (code >= kFirstSurrogate && code <= kLastSurrogate) return {kUnreadable, 1};
    return {code, size};
}

Utf8Character LastCharacterOf(std::string_view text)
{
    constexpr std::size_t kLongest = 4;
    std::size_t start = text.size() - 1;
    // Steps back over three continuation bytes at most, to where the last character could start.
    while (start > 0 && text.size() - start < kLongest &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const Utf8Character last = FirstCharacterOf(text.substr(start));
    // The character must end exactly where the text does. In "A" followed by a stray 0x80,
    // decoding from "A" covers one byte of two, so the last byte alone is reported unreadable.
    if (start + last.size == text.size()) return last;
    return {kUnreadable, 1};
}

bool IsSpace(char32_t code)
{
    return code == ' ' || code == 0x00A0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
           code == 0x202F || code == 0x205F || code == 0x3000;
}

bool IsBlank(char32_t code)
{
    // Adds tabs and line breaks, which `IsSpace` leaves out and `SingleSpaced` therefore keeps
    // inside a text.
    return IsSpace(code) || (code >= '\t' && code <= '\r') || code == 0x0085 || code == 0x2028 ||
           code == 0x2029;
}

std::string SingleSpaced(std::string_view text)
{
    text = Trim(text);
    std::string spaced;
    bool afterSpace = false;
    while (!text.empty()) {
        const Utf8Character next = FirstCharacterOf(text);
        // A space is written only once a character follows it, so a run of them becomes one. The
        // original bytes are copied, so malformed ones are kept.
        if (!IsSpace(next.code)) spaced.append(afterSpace ? " " : "").append(text, 0, next.size);
        afterSpace = IsSpace(next.code);
        text.remove_prefix(next.size);
    }
    return spaced;
}

}  // namespace base
