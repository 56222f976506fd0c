#include "server/rules/common/player_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "base/unicode.h"
#include "server/rules/refusal.h"
#include "server/security/look_alike.h"
#include "vorn/core/records/chat/chat_config.h"

namespace server {
namespace {

constexpr int kMaxNameLength = 32;
constexpr char32_t kFullWidthFirst = 0xFF01;  ///< The full-width forms of '!' to '~'.
constexpr char32_t kFullWidthLast = 0xFF5E;
constexpr char32_t kFullWidthOffset = 0xFEE0;

/// Characters that show nothing, or that change the order or the look of those around them, so
/// that a text holding them can pass for another: the format characters, the C1 controls, the
/// variation selectors and tags, and the fillers that are drawn blank. First and last of each run.
constexpr std::pair<char32_t, char32_t> kHidden[] = {
    {0x0080, 0x009F},    // C1 controls
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner and joiner; direction marks
    {0x2028, 0x202E},    // line and paragraph separators; direction embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, direction isolates
    {0x2800, 0x2800},    // blank Braille pattern
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE007F},  // tags
    {0xE0100, 0xE01EF},  // variation selectors supplement
};

bool IsHidden(char32_t code)
{
    return std::ranges::any_of(
        kHidden, [code](const auto& run) { return run.first <= code && code <= run.second; });
}

/// A full-width letter reads as the letter.
char32_t Folded(char32_t code)
{
    return kFullWidthFirst <= code && code <= kFullWidthLast ? code - kFullWidthOffset : code;
}

bool IsInWord(char32_t code)
{
    return code >= 0x80 ? !base::IsSpace(code) : std::isalpha(static_cast<int>(code)) != 0;
}

/// A word at the start of a text, and how the filter reads it.
struct Word {
    std::size_t bytes = 0;
    /// In lower case, hidden characters left out, full-width ones folded and the letters of other
    /// scripts read as the Latin ones that they pass for. Latin letters are read as they are, for
    /// some pairs of them pass for others too, as "cl" does for "d".
    std::string reading;
    int shown = 0;  ///< Characters that are not hidden.
};

/// Hidden characters belong to the word they stand in, so they cannot split it.
Word FirstWord(std::string_view text)
{
    Word word;
    while (word.bytes < text.size()) {
        const base::Utf8Character next = base::FirstCharacterOf(text.substr(word.bytes));
        if (!IsHidden(next.code)) {
            const char32_t read = Folded(next.code);
            if (!IsInWord(read)) break;
            if (read < 0x80) {
                word.reading += static_cast<char>(std::tolower(static_cast<int>(read)));
            } else {
                word.reading += LatinReading(read);
            }
            ++word.shown;
        }
        word.bytes += next.size;
    }
    return word;
}

bool IsBadWord(const vorn::ChatConfigData& chat, const Word& word)
{
    return std::ranges::any_of(chat.AdditionalBadWorldList, [&](const std::string& bad) {
        const Word read = FirstWord(bad);
        return read.bytes == bad.size() && read.reading == word.reading;
    });
}

nlohmann::ordered_json CheckedTexts(const vorn::ChatConfigData& chat,
                                    const nlohmann::ordered_json& value)
{
    if (value.is_string()) return CheckedText(chat, value.get_ref<const std::string&>());
    if (value.is_array()) {
        auto checked = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            checked.push_back(CheckedTexts(chat, element));
        }
        return checked;
    }
    if (value.is_object()) {
        auto checked = nlohmann::ordered_json::object();
        for (const auto& [key, member] : value.items()) {
            checked[CheckedText(chat, key)] = CheckedTexts(chat, member);
        }
        return checked;
    }
    return value;
}

}  // namespace

bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char byte) { return std::iscntrl(byte); });
}

bool HasHiddenCharacter(std::string_view text)
{
    while (!text.empty()) {
        const base::Utf8Character next = base::FirstCharacterOf(text);
        if (IsHidden(next.code)) return true;
        text.remove_prefix(next.size);
    }
    return false;
}

std::string Censor(const vorn::ChatConfigData& chat, std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const Word word = FirstWord(text);
        if (word.bytes == 0) {
            const std::size_t size = base::FirstCharacterOf(text).size;
            result += text.substr(0, size);
            text.remove_prefix(size);
            continue;
        }
        if (word.shown == 0 || !IsBadWord(chat, word)) {
            result += text.substr(0, word.bytes);
        } else {
            for (int i = word.shown; i > 0; --i) {
                result += chat.GetCensorChar();
            }
        }
        text.remove_prefix(word.bytes);
    }
    return result;
}

std::string CheckedName(const vorn::ChatConfigData& chat, std::string_view given)
{
    const std::string name = base::SingleSpaced(given);
    Require(
        !name.empty() && base::CharacterCount(name) <= kMaxNameLength && !HasControlCharacter(name),
        ErrorCode::DISPLAY_NAME_NOT_AVAILABLE,
        fmt::format("A name has 1 to {} characters", kMaxNameLength));
    Require(!HasHiddenCharacter(name), ErrorCode::DISPLAY_NAME_NOT_AVAILABLE,
            "A name cannot hold invisible characters, nor ones that turn the writing around");
    Require(Censor(chat, name) == name, ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    return name;
}

std::string CheckedText(const vorn::ChatConfigData& chat, std::string_view text)
{
    std::string censored = Censor(chat, text);
    RequireValid(chat.AutomaticModeration || censored == text,
                 "This text has a word that is not allowed");
    return censored;
}

std::string CheckedJson(const vorn::ChatConfigData& chat, std::string_view json)
{
    const auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    RequireValid(!parsed.is_discarded(), "The data is not JSON");
    const nlohmann::ordered_json checked = CheckedTexts(chat, parsed);
    return checked == parsed ? std::string(json) : checked.dump();
}

}  // namespace server
