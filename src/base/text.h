#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included; none for an empty text.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Characters, not bytes, of a UTF-8 text.
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

/// The number that the whole text spells, if it does and the number fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace base
