#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

struct JsonStyle {
    bool enumsByName = false;  ///< Otherwise by number. Either form is read.
    bool omitAbsent = false;   ///< Leaves out a record's absent fields, which are otherwise null.
};

/// Builds compact JSON text. Floats get the shortest form that reads back exactly.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = {}) : style(style) {}

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// JSON has no infinity or NaN: these are written as 0.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);
    /// A value that is JSON text already.
    void Raw(std::string_view json);

    const JsonStyle& Style() const { return style; }
    std::string Take() { return std::move(text); }

private:
    JsonStyle style;
    std::string text;
    bool needsComma = false;
};

}  // namespace base
