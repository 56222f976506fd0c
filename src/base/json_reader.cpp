/*
 * Parses JSON text into a document and gives callers checked, read-only views of its values.
 * ReadJson first bounds the nesting, then lets DocumentBuilder assemble the document from parser
 * events, and finally passes the root to the caller's function. A view throws JsonError with an
 * empty path on a mismatch; Descend adds one step to the path at each level on the way out, and
 * ReadJson turns what arrives into a Failure. Faults that a caller lists instead of throwing get
 * their paths the same way.
 */
#include "base/json_reader.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json_key_comparisons.h"

namespace base {
namespace {

/// Deeper documents could overflow the stack when they are copied or written.
constexpr int kMaxDepth = 100;

// Counts open brackets outside texts without checking that they match, which is left to the
// parser. A depth of 100 passes; the 101st open bracket stops the scan.
bool IsNestedTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inText = !inText;
        if (inText) {
            // Skips the escaped character, so that \" does not end the text.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void Expect(bool holds, const char* expectation)
{
    if (!holds) throw JsonError{fmt::format("expected {}", expectation), {}};
}

// Runs `read` one level down and puts `step` in front of the path of each fault from there. A
// fault in the third element of "cars" starts with an empty path, becomes "/2", then "/cars/2".
template <class Step, class Read>
void Descend(JsonFaults* faults, const Step& step, Read&& read)
{
    const auto extend = [&](JsonError& error) {
        error.path = fmt::format("/{}{}", step, error.path);
    };
    // Entries already listed belong to places read earlier, so only those added from here on get
    // this step.
    const std::size_t known = faults ? faults->size() : 0;
    try {
        read();
    } catch (JsonError& error) {
        extend(error);
        throw;
    }
    for (std::size_t i = known; faults && i < faults->size(); ++i) {
        extend((*faults)[i]);
    }
}

// Nothing resets this count, so the cost of one read is the difference between two readings.
thread_local std::uint64_t keyComparisons = 0;

/// Builds the document as nlohmann's parser does, a later member replacing an earlier one of the
/// same key in its place, but in time that grows with the text alone: that parser compares each
/// key with all the members before it.
class DocumentBuilder : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    using Json = nlohmann::ordered_json;

    /// The document; null if the text is not JSON, with the byte of its first fault if that was
    /// its syntax.
    std::optional<Json> Build(std::string_view text)
    {
        // The document is moved out, so a builder serves for one text.
        if (!Json::sax_parse(text, this)) return std::nullopt;
        return std::move(document);
    }

    std::optional<std::size_t> FaultyByte() const { return faultyByte; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    // Finds or adds the member and aims `next` at its value. {"a":1,"b":2,"a":3} ends as a = 3, b
    // = 2: the repeated key keeps its first place.
    bool key(string_t& key) override
    {
        Opened& object = opened.back();
        auto& members = *object.value->get_ptr<Json::object_t*>();
        std::size_t found = members.size();
        if (members.size() < kIndexedFrom) {
            for (std::size_t i = 0; i < members.size() && found == members.size(); ++i) {
                ++keyComparisons;
                if (members.begin()[i].first == key) found = i;
            }
        } else {
            // Filled once, when a key arrives at an object that already has eight members; from
            // then on each key costs one lookup.
            if (object.index.empty()) {
                for (std::size_t i = 0; i < members.size(); ++i) {
                    object.index.emplace(members.begin()[i].first, i);
                }
            }
            ++keyComparisons;
            // A new key is indexed at the place that it takes two lines below, which keeps index
            // and members in step. The index copies the key, so it can still be moved from there.
            found = object.index.try_emplace(key, members.size()).first->second;
        }
        if (found == members.size()) members.emplace_back(std::move(key), nullptr);
        next = &members.begin()[found].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& fault) override
    {
        // A fault other than syntax, such as a number too large for a double, has no byte to
        // report.
        if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&fault))
            faultyByte = syntax->byte;
        return false;
    }

private:
    /// Objects of fewer members are searched from the start.
    static constexpr std::size_t kIndexedFrom = 8;

    // `value` points into the document. It stays valid because a parent gets no further element or
    // member until the containers inside it have closed.
    struct Opened {
        Json* value;
        /// The place of each of its members by key, for an object of many.
        std::unordered_map<std::string, std::size_t> index;
    };

    /// Where the value that comes next goes.
    Json* Place()
    {
        if (opened.empty()) return &document;
        // Clearing `next` uses it up for one value. Inside an object a key comes before each
        // value, so a null `next` means that the innermost container is an array.
        if (Json* value = std::exchange(next, nullptr)) return value;
        auto& elements = *opened.back().value->get_ptr<Json::array_t*>();
        return &elements.emplace_back();
    }

    template <class Value>
    bool Put(Value&& value)
    {
        *Place() = Json(std::forward<Value>(value));
        return true;
    }

    bool Open(Json&& empty)
    {
        // Must come before the push, since Place() looks at the innermost open container, which is
        // still the parent here.
        Json* value = Place();
        *value = std::move(empty);
        opened.push_back({value, {}});
        return true;
    }

    bool Close()
    {
        opened.pop_back();
        return true;
    }

    Json document;
    std::vector<Opened> opened;  ///< The objects and arrays that are open, the innermost last.
    Json* next = nullptr;        ///< The member whose key came last.
    std::optional<std::size_t> faultyByte;
};

}  // namespace

std::uint64_t KeyComparisons()
{
    return keyComparisons;
}

bool JsonReader::IsNull() const
{
    return value->is_null();
}

bool JsonReader::IsText() const
{
    return value->is_string();
}

bool JsonReader::IsObject() const
{
    return value->is_object();
}

bool JsonReader::Bool() const
{
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const
{
    constexpr double kLargestExactInteger = 9007199254740992.0;
    Expect(value->is_number(), "a whole number");
    if (value->is_number_float()) {
        // Accepts 3.0 but not 3.5. Beyond this limit neighbouring whole numbers share a double, so
        // the value could differ from the one written.
        const double number = Number(kLargestExactInteger);
        Expect(number == std::trunc(number), "a whole number");
    } else if (value->is_number_unsigned()) {
        // Compared before the conversion below, which would turn 18446744073709551615 into -1.
        Expect(value->get<std::uint64_t>() <= static_cast<std::uint64_t>(max), "a smaller number");
    }
    const auto number = value->get<std::int64_t>();
    Expect(number >= min && number <= max, "a number in range");
    return number;
}

double JsonReader::Number(double limit) const
{
    Expect(value->is_number(), "a number");
    const auto number = value->get<double>();
    Expect(std::abs(number) <= limit, "a number in range");
    return number;
}

// The reference points into the document, so it must not be kept after the function given to
// ReadJson returns.
const std::string& JsonReader::Text() const
{
    Expect(IsText(), "a text");
    return value->get_ref<const std::string&>();
}

std::string JsonReader::Raw() const
{
    return value->dump();
}

// A missing key is no error and leaves `read` uncalled, but a value that is not an object throws.
void JsonReader::Member(std::string_view key, const std::function<void(JsonReader)>& read) const
{
    Expect(IsObject(), "an object");
    const auto found = value->find(key);
    if (found != value->end()) Descend(faults, key, [&] { read(JsonReader(*found, faults)); });
}

void JsonReader::ForEachMember(
    const std::function<void(const std::string&, JsonReader)>& read) const
{
    Expect(IsObject(), "an object");
    for (auto member = value->begin(); member != value->end(); ++member) {
        Descend(faults, member.key(),
                [&] { read(member.key(), JsonReader(member.value(), faults)); });
    }
}

void JsonReader::ForEachElement(const std::function<void(JsonReader)>& read) const
{
    Expect(value->is_array(), "a list");
    for (std::size_t i = 0; i < value->size(); ++i) {
        Descend(faults, i, [&] { read(JsonReader((*value)[i], faults)); });
    }
}

Result<> ReadJson(std::string_view text, const std::function<void(JsonReader)>& read,
                  JsonFaults* faults)
{
    if (IsNestedTooDeeply(text)) return Failure{"nested too deeply"};
    try {
        DocumentBuilder builder;
        const auto document = builder.Build(text);
        // The library's own message quotes the input, which may hold a secret.
        if (!document && builder.FaultyByte())
            return Failure{fmt::format("invalid JSON at byte {}", *builder.FaultyByte())};
        if (!document) return Failure{"invalid JSON"};
        // The document is local to this call, so no reader may outlive `read`.
        read(JsonReader(*document, faults));
        return {};
    } catch (const nlohmann::json::exception&) {
        // Also catches the library's exceptions thrown inside `read`; exceptions of other types
        // pass through to the caller.
        return Failure{"invalid JSON"};
    } catch (const JsonError& error) {
        // Gives "expected a text at /cars/2", or the problem alone when the root itself is at
        // fault.
        return Failure{error.path.empty() ? error.problem : error.problem + " at " + error.path};
    }
}

// Adds up the commas of all levels outside texts and stops at the first one over `most`. [1,2,3]
// has two, so it passes with a `most` of 2 and not with 1.
bool HasTooManyValues(std::string_view json, int most)
{
    int commas = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') inText = !inText;
        // This may move i to the end of the text; `inText` is true then, so the next line does not
        // read json[i].
        if (inText && json[i] == '\\') ++i;
        if (!inText && json[i] == ',' && ++commas > most) return true;
    }
    return false;
}

}  // namespace base
