#include "server/rules/common/player_text.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <nlohmann/json.hpp>

#include "base/characters.h"
#include "base/json_reader.h"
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

/// A full-width letter reads as the letter.
char32_t Folded(char32_t code)
{
    return kFullWidthFirst <= code && code <= kFullWidthLast ? code - kFullWidthOffset : code;
}

/// Whether an ASCII character is a letter, as std::isalpha tells in every locale.
constexpr bool IsAsciiLetter(unsigned char code)
{
    return static_cast<unsigned char>((code | 0x20) - 'a') < 26;
}

/// How the filter reads one character outside ASCII.
struct Character {
    bool isHidden = false;
    /// Whether, with its full-width form folded, it belongs to a word: a letter or a mark that
    /// joins them, by Unicode's properties, or one that passes for Latin letters, as "℮" does for
    /// an "e". Digits, punctuation and symbols of every script end a word.
    bool isInWord = false;
    /// Of one in a word: the Latin letters, in lower case, that it passes for.
    std::string reading;
};

Character ReadCharacter(char32_t code)
{
    if (base::IsHidden(code)) return {.isHidden = true};
    const char32_t read = Folded(code);
    if (read < 0x80) {
        const auto letter = static_cast<unsigned char>(read);
        if (!IsAsciiLetter(letter)) return {};
        return {.isInWord = true, .reading = std::string(1, static_cast<char>(letter | 0x20))};
    }
    std::string reading = LatinReading(read);
    const auto character = static_cast<UChar32>(read);
    const bool passesForLetters = !reading.empty() && std::ranges::all_of(reading, [](char letter) {
        return letter >= 'a' && letter <= 'z';
    });
    if (!u_hasBinaryProperty(character, UCHAR_ALPHABETIC) &&
        (U_GET_GC_MASK(character) & U_GC_M_MASK) == 0 && !passesForLetters)
        return {};
    return {.isInWord = true, .reading = std::move(reading)};
}

/// ReadCharacter of each character, kept once it is known: Unicode's properties and the table of
/// confusable characters are slow to search, and a text may hold thousands of letters. Shared by
/// all threads.
class Characters {
public:
    Characters() : table(std::make_unique<std::atomic<const Character*>[]>(kCodes)) {}
    ~Characters()
    {
        for (char32_t code = 0; code < kCodes; ++code) {
            delete table[code].load();
        }
    }
    Characters(const Characters&) = delete;
    Characters& operator=(const Characters&) = delete;

    const Character& Of(char32_t code)
    {
        std::atomic<const Character*>& slot = table[std::min<char32_t>(code, kCodes - 1)];
        if (const Character* known = slot.load(std::memory_order_acquire)) return *known;
        auto read = std::make_unique<const Character>(ReadCharacter(code));
        const Character* expected = nullptr;
        // Another thread may have read it meanwhile: then its reading is kept.
        if (!slot.compare_exchange_strong(expected, read.get(), std::memory_order_acq_rel))
            return *expected;
        return *read.release();
    }

private:
    static constexpr char32_t kCodes = 0x110000;  ///< Past the last, which is never a letter.

    std::unique_ptr<std::atomic<const Character*>[]> table;
};

const Character& CharacterOf(char32_t code)
{
    static Characters characters;
    return characters.Of(code);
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

/// Reads the word at the start of the text into `word`, whose room it reuses. Hidden characters
/// belong to the word they stand in, so they cannot split it. Its reading is kept only to
/// `longest` bytes and a little more: one longer than that is no bad word anyway.
void ReadFirstWord(std::string_view text, std::size_t longest, Word& word)
{
    word.bytes = 0;
    word.shown = 0;
    word.reading.clear();
    while (word.bytes < text.size()) {
        const auto lead = static_cast<unsigned char>(text[word.bytes]);
        if (lead < 0x80) {
            if (!IsAsciiLetter(lead)) break;
            if (word.reading.size() <= longest) word.reading += static_cast<char>(lead | 0x20);
            ++word.shown;
            ++word.bytes;
            continue;
        }
        const base::Utf8Character next = base::FirstCharacterOf(text.substr(word.bytes));
        const Character& read = CharacterOf(next.code);
        if (!read.isHidden) {
            if (!read.isInWord) break;
            if (word.reading.size() <= longest) word.reading += read.reading;
            ++word.shown;
        }
        word.bytes += next.size;
    }
}

/// How the filter reads the title's bad words, so that a word is looked up at once.
struct BadWords {
    std::vector<std::string> list;  ///< As the title gives them.
    std::unordered_set<std::string> readings;
    /// Of the shortest and longest readings, in bytes: no other word needs looking up.
    std::size_t shortest = 0;
    std::size_t longest = 0;

    bool Has(const std::string& reading) const
    {
        return shortest <= reading.size() && reading.size() <= longest &&
               readings.contains(reading);
    }
};

/// The title's bad words, read once for each title on each thread.
const BadWords& BadWordsOf(const vorn::ChatConfigData& chat)
{
    thread_local BadWords read;
    if (read.list == chat.AdditionalBadWorldList) return read;
    read.list = chat.AdditionalBadWorldList;
    read.readings.clear();
    for (const std::string& bad : read.list) {
        Word word;
        ReadFirstWord(bad, std::string::npos, word);
        if (word.bytes == bad.size()) read.readings.insert(std::move(word.reading));
    }
    read.shortest = read.readings.empty() ? 0 : std::numeric_limits<std::size_t>::max();
    read.longest = 0;
    for (const std::string& reading : read.readings) {
        read.shortest = std::min(read.shortest, reading.size());
        read.longest = std::max(read.longest, reading.size());
    }
    return read;
}

/// The longest that a JSON text may nest, as base::ReadJson allows: those who read it, such as
/// the game, might run out of stack.
constexpr int kMaxJsonDepth = 100;

/// The keys of the objects open in a text that is being written, each found by the bytes that
/// wrote it there, so that a key that comes twice in one object is caught in time that grows with
/// the bytes alone: neither copied nor compared with every other.
class OpenKeys {
public:
    struct Key {
        std::size_t at = 0;  ///< In the text, as quoted there.
        std::size_t size = 0;
        std::size_t hash = 0;
        bool isChecked = false;  ///< Whether the check changed it.
    };

    void Open() { starts.push_back({.first = keys.size()}); }

    void Close()
    {
        keys.resize(starts.back().first);
        starts.pop_back();
    }

    /// The key of the object opened last that was written as `quoted`, or null.
    const Key* Find(std::string_view text, std::string_view quoted, std::size_t hash)
    {
        Object& object = starts.back();
        const auto isIt = [&](const Key& key) {
            return key.hash == hash && text.substr(key.at, key.size) == quoted;
        };
        if (keys.size() - object.first < kIndexedFrom) {
            for (std::size_t i = object.first; i < keys.size(); ++i) {
                if (isIt(keys[i])) return &keys[i];
            }
            return nullptr;
        }
        if (object.index.empty()) Index(object, 4 * kIndexedFrom);
        for (std::size_t slot = hash;; ++slot) {
            const std::size_t taken = object.index[slot & (object.index.size() - 1)];
            if (taken == 0) return nullptr;
            if (isIt(keys[taken - 1])) return &keys[taken - 1];
        }
    }

    /// After Find, for a key that the object did not have.
    void Add(const Key& key)
    {
        keys.push_back(key);
        Object& object = starts.back();
        if (object.index.empty()) return;
        if (2 * (keys.size() - object.first) > object.index.size()) {
            Index(object, 2 * object.index.size());
        } else {
            Place(object, keys.size() - 1);
        }
    }

private:
    /// Objects of fewer keys are searched from the start.
    static constexpr std::size_t kIndexedFrom = 8;

    struct Object {
        std::size_t first = 0;  ///< Of its keys.
        /// Slots of a table of its keys, a power of two, each the place of one key plus 1 or 0.
        std::vector<std::size_t> index;
    };

    void Index(Object& object, std::size_t slots)
    {
        object.index.assign(slots, 0);
        for (std::size_t i = object.first; i < keys.size(); ++i) {
            Place(object, i);
        }
    }

    void Place(Object& object, std::size_t key)
    {
        std::size_t slot = keys[key].hash;
        while (object.index[slot & (object.index.size() - 1)] != 0) {
            ++slot;
        }
        object.index[slot & (object.index.size() - 1)] = key + 1;
    }

    std::vector<Key> keys;  ///< Of all objects open, in order.
    std::vector<Object> starts;
};

/// Writes a JSON text as it reads it, with `check` applied to each string and key, and without
/// building the document: the work grows with the length of the text alone, whatever its shape.
template <class Check>
class CheckedJsonWriter : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    enum class Outcome { Written, NotJson, TooDeep, TooManyValues, SameKeys };

    explicit CheckedJsonWriter(const Check& check) : check(check) {}

    Outcome Write(std::string_view json)
    {
        if (!nlohmann::ordered_json::sax_parse(json, this) && outcome == Outcome::Written)
            outcome = Outcome::NotJson;
        return outcome;
    }

    const std::string& Text() const { return text; }
    bool IsChanged() const { return isChanged; }
    /// Of a text that is not JSON: why, as the end of a sentence.
    const std::string& Fault() const { return fault; }
    /// Of one with the same key twice in an object: that key, and whether `check` made it so.
    const std::string& SameKey() const { return sameKey; }
    bool IsSameKeyChecked() const { return isSameKeyChecked; }

    bool null() override { return Value("null"); }
    bool boolean(bool value) override { return Value(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Value(fmt::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(fmt::to_string(value)); }
    bool number_float(number_float_t, const string_t& written) override { return Value(written); }
    bool string(string_t& value) override { return Value(Quoted(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override
    {
        keys.Open();
        return Open('{');
    }
    bool key(string_t& value) override
    {
        std::string checked = check(value);
        const bool isKeyChecked = checked != value;
        const std::string quoted = nlohmann::ordered_json(std::move(checked)).dump();
        const std::size_t hash = std::hash<std::string_view>{}(quoted);
        if (const OpenKeys::Key* same = keys.Find(text, quoted, hash)) {
            sameKey = check(value);
            isSameKeyChecked = isKeyChecked || same->isChecked;
            return Fail(Outcome::SameKeys);
        }
        isChanged = isChanged || isKeyChecked;
        if (!Value(quoted)) return false;
        keys.Add({.at = text.size() - quoted.size(),
                  .size = quoted.size(),
                  .hash = hash,
                  .isChecked = isKeyChecked});
        text += ':';
        isAfterKey = true;
        return true;
    }
    bool end_object() override
    {
        keys.Close();
        return Close('}');
    }
    bool start_array(std::size_t) override { return Open('['); }
    bool end_array() override { return Close(']'); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override
    {
        if (error.id == kNumberOverflow) {
            fault = "has a number too large to read";
        } else if (std::string_view(error.what()).find("surrogate") != std::string_view::npos) {
            fault = "has a \\u escape for half a character";
        } else {
            fault = "is not";
        }
        return false;
    }

private:
    static constexpr int kNumberOverflow = 406;  ///< nlohmann's error of a number past a double.

    std::string Quoted(const std::string& value)
    {
        std::string checked = check(value);
        isChanged = isChanged || checked != value;
        return nlohmann::ordered_json(std::move(checked)).dump();
    }

    bool Value(std::string_view written)
    {
        if (++values > base::kMostUntrustedValues) return Fail(Outcome::TooManyValues);
        if (!std::exchange(isAfterKey, false) && !hasMembers.empty() &&
            std::exchange(hasMembers.back(), char{1}))
            text += ',';
        text += written;
        return true;
    }

    bool Open(char bracket)
    {
        if (std::ssize(hasMembers) >= kMaxJsonDepth) return Fail(Outcome::TooDeep);
        if (!Value(std::string_view(&bracket, 1))) return false;
        hasMembers.push_back(0);
        return true;
    }

    bool Close(char bracket)
    {
        hasMembers.pop_back();
        text += bracket;
        return true;
    }

    bool Fail(Outcome reason)
    {
        outcome = reason;
        return false;
    }

    const Check& check;
    std::string text;
    std::vector<char> hasMembers;  ///< For each array and object open.
    OpenKeys keys;
    std::string fault;
    std::string sameKey;
    bool isSameKeyChecked = false;
    bool isAfterKey = false;
    bool isChanged = false;
    int values = 0;
    Outcome outcome = Outcome::Written;
};

/// The JSON with `check` applied to each of its texts and keys: null when it is not JSON, with
/// the reason in `fault`, or as it came when nothing changed. Refuses one that nests too deeply,
/// holds too many values or has two keys of an object that are, or that `check` makes, the same.
template <class Check>
std::optional<std::string> WithTextsChecked(std::string_view json, const Check& check,
                                            std::string& fault)
{
    CheckedJsonWriter<Check> writer(check);
    using Outcome = typename CheckedJsonWriter<Check>::Outcome;
    switch (writer.Write(json)) {
        case Outcome::NotJson:
            fault = writer.Fault();
            return std::nullopt;
        case Outcome::TooDeep:
            RequireValid(false, "The data is nested too deeply");
            break;
        case Outcome::TooManyValues:
            RequireValid(false, "The data has too many values");
            break;
        case Outcome::SameKeys:
            RequireValid(false, writer.IsSameKeyChecked()
                                    ? SameKeysRefusal(writer.SameKey())
                                    : fmt::format("The data has the key {} twice in one object",
                                                  QuotedKey(writer.SameKey())));
            break;
        case Outcome::Written:
            break;
    }
    return writer.IsChanged() ? writer.Text() : std::string(json);
}

/// Whether a text's first character after JSON's blanks opens an array or an object.
bool StartsAsJson(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    return first != std::string_view::npos && (text[first] == '[' || text[first] == '{');
}

}  // namespace

std::string Censor(const vorn::ChatConfigData& chat, std::string_view text)
{
    const BadWords& bad = BadWordsOf(chat);
    if (bad.readings.empty()) return std::string(text);
    const std::string mask = chat.GetCensorChar();
    std::string result;
    std::size_t kept = 0;  ///< What is in the result of the text so far.
    Word word;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80 && !IsAsciiLetter(lead)) {
            ++at;
            continue;
        }
        ReadFirstWord(text.substr(at), bad.longest, word);
        if (word.bytes == 0) {
            at += base::FirstCharacterOf(text.substr(at)).size;
            continue;
        }
        if (word.shown > 0 && bad.Has(word.reading)) {
            if (result.empty()) result.reserve(text.size());
            result += text.substr(kept, at - kept);
            if (mask.size() == 1) {
                result.append(word.shown, mask.front());
            } else {
                for (int i = word.shown; i > 0; --i) {
                    result += mask;
                }
            }
            kept = at + word.bytes;
        }
        at += word.bytes;
    }
    if (kept == 0) return std::string(text);
    result += text.substr(kept);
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
    std::string fault;
    auto checked = WithTextsChecked(
        json, [&chat](std::string_view text) { return CheckedText(chat, text); }, fault);
    RequireValid(checked.has_value(), "The data is not JSON");
    return std::move(*checked);
}

std::string CensoredData(const vorn::ChatConfigData& chat, std::string_view data)
{
    std::string fault;
    auto censored = WithTextsChecked(
        data, [&chat](std::string_view text) { return Censor(chat, text); }, fault);
    if (censored) return std::move(*censored);
    // Masked as prose, its escapes would hide words from the filter, and masks would cut them.
    RequireValid(!StartsAsJson(data),
                 "A text that starts with [ or { has to be JSON, and this one " + fault);
    return Censor(chat, data);
}

std::string QuotedKey(std::string_view key)
{
    constexpr int kMostShown = 64;  ///< Characters of the key, in a notice.
    return nlohmann::ordered_json(std::string(base::FirstCharacters(key, kMostShown)))
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string SameKeysRefusal(std::string_view key)
{
    return fmt::format("Two keys would both read {} once their bad words are masked",
                       QuotedKey(key));
}

}  // namespace server
