#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/json_reader.h"
#include "base/json_writer.h"
#include "base/record.h"
#include "base/result.h"
#include "base/text.h"

/// JSON for records, enumerations, numbers, texts, lists, fixed arrays, maps, optionals and shared
/// pointers. Reading ignores unknown keys; a missing or null value leaves the default in place. A
/// fixed array keeps its defaults beyond a shorter list and drops the excess of a longer one.
///
/// A value of the wrong kind fails the whole read, unless the reader lists faults: then that field,
/// element or map value keeps its default, a map entry whose key cannot be read is left out, and
/// the rest is read. The root must be of the right kind either way.
///
/// A type with a form of its own has the members `void WriteJson(JsonWriter&) const` and
/// `void ReadJson(JsonReader)`.
namespace base {

/// A value kept as JSON text, for fields whose shape only their user knows.
struct RawJson {
    std::string text = "null";

    void WriteJson(JsonWriter& writer) const { writer.Raw(text); }
    void ReadJson(JsonReader reader) { text = reader.Raw(); }
    bool operator==(const RawJson&) const = default;
};

namespace json_detail {

template <class T>
concept Nullable = requires(T value)
{
    *value;
    value.reset();
};

template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

template <class T>
std::string_view KeyOf(std::string_view field)
{
    if constexpr (requires { T::JsonKey(field); }) return T::JsonKey(field);
    return field;
}

template <class Key>
Key ParseKey(const std::string& text)
{
    if constexpr (std::is_enum_v<Key>) {
        if (const auto named = EnumFromName<Key>(text)) return *named;
        return static_cast<Key>(ParseKey<std::int32_t>(text));
    } else if constexpr (std::is_integral_v<Key>) {
        if (const auto number = ParseNumber<Key>(text)) return *number;
        throw JsonError{"unknown key", {}};
    } else {
        return text;
    }
}

/// Runs `read`, which fills `value`. When the reader lists faults, a failure is listed in place of
/// what was found inside, and `value` goes back to what it held.
template <class T, class Read>
void ReadOrKeep(const JsonReader& reader, T& value, const Read& read)
{
    JsonFaults* const faults = reader.Faults();
    if (!faults) return read();
    const std::size_t known = faults->size();
    T kept = value;
    try {
        read();
    } catch (JsonError& fault) {
        faults->erase(faults->begin() + static_cast<std::ptrdiff_t>(known), faults->end());
        faults->push_back(std::move(fault));
        value = std::move(kept);
    }
}

}  // namespace json_detail

template <class T>
void WriteValue(JsonWriter& writer, const T& value)
{
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (NamedEnum<T>) {
        const auto name = writer.Style().enumsByName ? EnumName(value) : std::string_view();
        name.empty() ? writer.Integer(Index(value)) : writer.Text(name);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "include the header that lists the enumeration's names");
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        writer.Text(value);
    } else if constexpr (json_detail::Nullable<T>) {
        value ? WriteValue(writer, *value) : writer.Null();
    } else if constexpr (Record<T>) {
        writer.BeginObject();
        ForEachField(value, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (json_detail::Nullable<Field>) {
                if (!field && writer.Style().omitAbsent) return;
            }
            writer.Key(json_detail::KeyOf<T>(name));
            WriteValue(writer, field);
        });
        writer.EndObject();
    } else if constexpr (json_detail::Map<T>) {
        writer.BeginObject();
        for (const auto& [key, element] : value) {
            writer.Key(fmt::to_string(key));
            WriteValue(writer, element);
        }
        writer.EndObject();
    } else {
        writer.BeginArray();
        for (const typename T::value_type& element : value) {
            WriteValue(writer, element);
        }
        writer.EndArray();
    }
}

template <class T>
void ReadValue(JsonReader reader, T& value)
{
    if (reader.IsNull()) {
        if constexpr (json_detail::Nullable<T>) value.reset();
        return;
    }
    if constexpr (requires { value.ReadJson(reader); }) {
        value.ReadJson(reader);
    } else if constexpr (std::same_as<T, bool>) {
        value = reader.Bool();
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<T>;
        constexpr auto kMax = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
        value = static_cast<T>(reader.Integer(Limits::min(), kMax));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(reader.Number(std::numeric_limits<double>::max()));
        if (!std::isfinite(value)) throw JsonError{"expected a number in range", {}};
    } else if constexpr (NamedEnum<T>) {
        value = reader.IsText() ? json_detail::ParseKey<T>(reader.Text())
                                : static_cast<T>(reader.Integer(INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "include the header that lists the enumeration's names");
    } else if constexpr (std::same_as<T, std::string>) {
        value = reader.Text();
    } else if constexpr (requires { value.use_count(); }) {
        value = std::make_shared<typename T::element_type>();
        ReadValue(reader, *value);
    } else if constexpr (json_detail::Nullable<T>) {
        value = typename T::value_type{};
        ReadValue(reader, *value);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&](std::string_view name, auto& field) {
            reader.Member(json_detail::KeyOf<T>(name), [&field](JsonReader member) {
                json_detail::ReadOrKeep(member, field, [&] { ReadValue(member, field); });
            });
        });
    } else if constexpr (json_detail::Map<T>) {
        value.clear();
        reader.ForEachMember([&](const std::string& text, JsonReader member) {
            std::optional<typename T::key_type> key;
            json_detail::ReadOrKeep(
                member, key, [&] { key = json_detail::ParseKey<typename T::key_type>(text); });
            if (!key) return;
            auto& element = value[*key];
            json_detail::ReadOrKeep(member, element, [&] { ReadValue(member, element); });
        });
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        reader.ForEachElement([&](JsonReader source) {
            typename T::value_type element{};
            json_detail::ReadOrKeep(source, element, [&] { ReadValue(source, element); });
            value.insert(value.end(), std::move(element));
        });
    } else {
        std::size_t next = 0;
        reader.ForEachElement([&](JsonReader source) {
            if (next == value.size()) return;
            auto& element = value[next++];
            json_detail::ReadOrKeep(source, element, [&] { ReadValue(source, element); });
        });
    }
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = {})
{
    JsonWriter writer(style);
    WriteValue(writer, value);
    return writer.Take();
}

/// With `faults`, reads what it can and lists the rest there.
template <class T>
Result<T> FromJson(std::string_view text, JsonFaults* faults = nullptr)
{
    T value{};
    const auto read = ReadJson(
        text, [&](JsonReader root) { ReadValue(root, value); }, faults);
    if (!read) return Failure{read.Error()};
    return Result<T>(std::move(value));
}

}  // namespace base
