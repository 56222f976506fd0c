/*
 * Appends JSON tokens to one string and lets a single flag, `needsComma`, decide where separators
 * go. Values and opening brackets pass through `Raw`, which first writes the comma owed by the
 * value before; closing brackets and the colon are appended directly. Nesting is not tracked, so
 * callers must balance Begin and End calls and put a `Key` before each value in an object.
 */
#include "base/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace base {
namespace {

template <class Number>
void WriteNumber(JsonWriter& writer, Number value)
{
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    writer.Raw({digits, end});
}

bool NeedsNoEscape(char c)
{
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

}  // namespace

void JsonWriter::BeginObject()
{
    Raw("{");
    needsComma = false;
}

void JsonWriter::Key(std::string_view key)
{
    Text(key);
    text += ':';
    // Keeps the member's value from getting a comma after the colon, as in {"a":1,"b":2}.
    needsComma = false;
}

void JsonWriter::EndObject()
{
    text += '}';
    needsComma = true;
}

void JsonWriter::BeginArray()
{
    Raw("[");
    needsComma = false;
}

void JsonWriter::EndArray()
{
    text += ']';
    needsComma = true;
}

void JsonWriter::Null()
{
    Raw("null");
}

void JsonWriter::Bool(bool value)
{
    Raw(value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value)
{
    WriteNumber(*this, value);
}

void JsonWriter::Number(float value)
{
    WriteNumber(*this, std::isfinite(value) ? value : 0);
}

void JsonWriter::Number(double value)
{
    WriteNumber(*this, std::isfinite(value) ? value : 0);
}

void JsonWriter::Text(std::string_view value)
{
    if (std::ranges::all_of(value, NeedsNoEscape)) {
        Raw("\"");
        // `Raw` has set `needsComma` already, so the rest is appended directly.
        text.append(value) += '"';
        return;
    }
    // Malformed UTF-8 becomes U+FFFD here instead of throwing.
    Raw(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Raw(std::string_view json)
{
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
}

}  // namespace base
