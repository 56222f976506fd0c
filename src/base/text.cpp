/*
 * Trims, splits, replaces and measures UTF-8 text. `Trim` decodes whole characters through the
 * functions of base/unicode.h, while counting only looks for bytes that start one. `Trim` and
 * `FirstCharacters` return views into the caller's text, which must outlive them; the others that
 * return text make copies.
 */
#include "base/text.h"

#include <algorithm>

#include "base/unicode.h"

namespace base {
namespace {

bool StartsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. "é" is C3 A9, of which only C3 counts.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

// Of every script and width: what Unicode counts as white space.
std::string_view Trim(std::string_view text)
{
    // The empty test must come first, since decoding reads a byte. Malformed bytes decode to
    // U+FFFD, which is not blank, so trimming stops at them.
    for (Utf8Character first; !text.empty() && IsBlank((first = FirstCharacterOf(text)).code);) {
        text.remove_prefix(first.size);
    }
    for (Utf8Character last; !text.empty() && IsBlank((last = LastCharacterOf(text)).code);) {
        text.remove_suffix(last.size);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        // After a trailing separator this leaves an empty text, which the next round adds as the
        // last piece.
        text.remove_prefix(at + 1);
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again, so `to` may contain `from`.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

int CharacterCount(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts where the first character too many starts. For "aéb" and 2, `count` reaches 0 after
        // "é", and "b" at byte 3 ends the result.
        if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace base
