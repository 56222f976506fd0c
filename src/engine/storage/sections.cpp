/*
 * Cuts the text of a JSON object into its top-level members and joins them again, treating values
 * as opaque text. One scanner finds the commas between members and then the colon within each.
 * Only the outline is checked, so a fault that leaves quotes and brackets paired stays in its
 * value for the later parser to find.
 */
#include "engine/storage/sections.h"

#include "base/text.h"

namespace engine {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

bool IsEnclosed(std::string_view text, char open, char close)
{
    // The length check keeps a lone quote from counting as both ends, and lets callers subtract 2
    // from the size.
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

/// Where `separator` first stands outside all quotes and brackets, else the end of the text.
/// `kNowhere` if the quotes or brackets do not pair up.
std::size_t FindSeparator(std::string_view text, char separator)
{
    int depth = 0;
    bool quoted = false;
    // A closing bracket without an opening one makes `depth` negative, which ends the scan with
    // `kNowhere`.
    for (std::size_t i = 0; i < text.size() && depth >= 0; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the character after a backslash, so the escaped quote in "a\"b" does not end
            // the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == separator && depth == 0) {
            return i;
        }
    }
    return depth == 0 && !quoted ? text.size() : kNowhere;
}

bool AddMember(std::string_view member, Sections& sections)
{
    const std::size_t colon = FindSeparator(member, ':');
    // Covers both a missing colon, reported as the size, and `kNowhere`, the largest possible
    // value.
    if (colon >= member.size()) {
        return false;
    }
    const std::string_view key = base::Trim(member.substr(0, colon));
    const std::string_view value = base::Trim(member.substr(colon + 1));
    // `emplace` reports false for a key that is already there, so a duplicate makes the whole text
    // unreadable.
    return IsEnclosed(key, '"', '"') && !value.empty() &&
           sections.emplace(key.substr(1, key.size() - 2), value).second;
}

}  // namespace

std::string JoinSections(const Sections& sections)
{
    std::string text = "{";
    std::string_view separator = "\n";
    for (const auto& [key, json] : sections) {
        text.append(separator).append("\"").append(key).append("\": ").append(json);
        separator = ",\n";
    }
    text += "\n}\n";
    return text;
}

std::optional<Sections> SplitSections(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    text = base::Trim(text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    if (!IsEnclosed(text, '{', '}')) {
        return std::nullopt;
    }
    Sections sections;
    for (std::string_view rest = base::Trim(text.substr(1, text.size() - 2)); !rest.empty();) {
        // In `"a": 1, "b": [2, 3]` the first cut falls after the 1; the comma inside the brackets
        // is passed over.
        const std::size_t end = FindSeparator(rest, ',');
        if (end == kNowhere || !AddMember(rest.substr(0, end), sections)) {
            return std::nullopt;
        }
        rest = end == rest.size() ? "" : rest.substr(end + 1);
    }
    return sections;
}

}  // namespace engine
