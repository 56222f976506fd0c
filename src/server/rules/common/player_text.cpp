#include "server/rules/common/player_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <unicode/uchar.h>
#include <nlohmann/json.hpp>

#include "base/characters.h"
#include "base/text.h"
#include "base/unicode.h"
#include "server/rules/refusal.h"
#include "server/security/look_alike.h"
#include "vorn/core/records/chat/chat_config.h"

namespace server {
namespace {

using base::IsHidden;

constexpr int kMaxNameLength = 32;
constexpr char32_t kFullWidthFirst = 0xFF01;  ///< The full-width forms of '!' to '~'.
constexpr char32_t kFullWidthLast = 0xFF5E;
constexpr char32_t kFullWidthOffset = 0xFEE0;

/// A full-width letter reads as the letter.
char32_t Folded(char32_t code)
{
    return kFullWidthFirst <= code && code <= kFullWidthLast ? code - kFullWidthOffset : code;
}

/// Whether a character outside ASCII passes for Latin letters, as "℮" does for an "e".
bool PassesForLetters(char32_t code)
{
    const std::string reading = LatinReading(code);
    return !reading.empty() &&
           std::ranges::all_of(reading, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

/// A word is a run of letters and the marks that join them, by Unicode's properties: digits,
/// punctuation and symbols of every script end it, save those that pass for letters.
bool IsInWord(char32_t code)
{
    if (code < 0x80) return std::isalpha(static_cast<int>(code)) != 0;
    const auto character = static_cast<UChar32>(code);
    return u_hasBinaryProperty(character, UCHAR_ALPHABETIC) ||
           (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0 || PassesForLetters(code);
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

/// The value with `check` applied to each of its texts, and to the keys of its objects.
template <class Check>
nlohmann::ordered_json WithTextsChecked(const nlohmann::ordered_json& value, const Check& check)
{
    if (value.is_string()) return check(value.get_ref<const std::string&>());
    if (value.is_array()) {
        auto checked = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            checked.push_back(WithTextsChecked(element, check));
        }
        return checked;
    }
    if (value.is_object()) {
        auto checked = nlohmann::ordered_json::object();
        for (const auto& [key, member] : value.items()) {
            checked[check(key)] = WithTextsChecked(member, check);
        }
        return checked;
    }
    return value;
}

}  // namespace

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
    const nlohmann::ordered_json checked = WithTextsChecked(
        parsed, [&chat](std::string_view text) { return CheckedText(chat, text); });
    return checked == parsed ? std::string(json) : checked.dump();
}

std::string CensoredData(const vorn::ChatConfigData& chat, std::string_view data)
{
    const auto parsed = nlohmann::ordered_json::parse(data, nullptr, false);
    if (parsed.is_discarded()) return Censor(chat, data);
    const nlohmann::ordered_json censored =
        WithTextsChecked(parsed, [&chat](std::string_view text) { return Censor(chat, text); });
    return censored == parsed ? std::string(data) : censored.dump();
}

}  // namespace server
