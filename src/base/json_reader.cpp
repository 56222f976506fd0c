#include "base/json_reader.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace base {
namespace {

/// Deeper documents could overflow the stack when they are copied or written.
constexpr int kMaxDepth = 100;

bool IsNestedTooDeeply(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inText = !inText;
        if (inText) {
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

template <class Step, class Read>
void Descend(JsonFaults* faults, const Step& step, Read&& read)
{
    const auto extend = [&](JsonError& error) {
        error.path = fmt::format("/{}{}", step, error.path);
    };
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

}  // namespace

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
        const double number = Number(kLargestExactInteger);
        Expect(number == std::trunc(number), "a whole number");
    } else if (value->is_number_unsigned()) {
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

const std::string& JsonReader::Text() const
{
    Expect(IsText(), "a text");
    return value->get_ref<const std::string&>();
}

std::string JsonReader::Raw() const
{
    return value->dump();
}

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
        const auto document = nlohmann::ordered_json::parse(text);
        read(JsonReader(document, faults));
        return {};
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message quotes the input, which may hold a secret.
        return Failure{fmt::format("invalid JSON at byte {}", error.byte)};
    } catch (const nlohmann::json::exception&) {
        return Failure{"invalid JSON"};
    } catch (const JsonError& error) {
        return Failure{error.path.empty() ? error.problem : error.problem + " at " + error.path};
    }
}

bool HasTooManyValues(std::string_view json, int most)
{
    int commas = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '"') inText = !inText;
        if (inText && json[i] == '\\') ++i;
        if (!inText && json[i] == ',' && ++commas > most) return true;
    }
    return false;
}

}  // namespace base
