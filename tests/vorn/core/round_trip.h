/*
 * Checks that a record survives being written as JSON and read again. The fill walks a record by
 * its fields and recurses into whatever it holds, with one running counter for the whole walk. The
 * filled record is written, parsed and written once more; the two texts must match, and the keys
 * must follow the field order.
 */
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/date_time.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn::testing_records {

/// Gives every field, element and nested record a value that no other has.
template <class T>
void Fill(T& value, int& next)
{
    ++next;
    if constexpr (std::same_as<T, std::string>) {
        value = "text \u00e9" + std::to_string(next);
    } else if constexpr (std::same_as<T, base::DateTime>) {
        // The LL suffix makes the product 64 bits wide; a 32-bit int would overflow from a counter
        // of 1,740 on.
        value = base::DateTime::FromCalendar({2025, 3, 4}) + base::TimeSpan(next * 1'234'567LL);
    } else if constexpr (std::same_as<T, base::RawJson>) {
        value.text = R"({"any":[)" + std::to_string(next) + "]}";
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A counter of 7 gives 7.1 to a double, 7 to an int and true to a bool.
        value = static_cast<T>(next + 0.1);
    } else if constexpr (base::NamedEnum<T>) {
        value = base::EnumValues<T>().back();
    } else if constexpr (base::Record<T>) {
        base::ForEachField(value, [&](std::string_view, auto& field) { Fill(field, next); });
    } else if constexpr (requires { value.use_count(); }) {
        value = std::make_shared<typename T::element_type>();
        Fill(*value, next);
    } else if constexpr (requires { value.has_value(); }) {
        Fill(value.emplace(), next);
    } else if constexpr (requires { typename T::mapped_type; }) {
        typename T::key_type key;
        Fill(key, next);
        Fill(value[key], next);
    } else {
        Fill(value.emplace_back(), next);
    }
}

void ExpectSameJson(const char* type, const std::string& json, const std::string& readBack,
                    const std::vector<std::string>& keys);

/// A filled record is written with one key for each field, in order, and reads back as it was.
template <base::Record T>
void ExpectRoundTrip()
{
    T filled{};
    int next = 0;
    Fill(filled, next);
    const std::string json = JsonPlugin::ToJson(filled);
    // A failed parse falls back to a default record, so it shows as a text mismatch in the
    // comparison below.
    const std::string readBack = JsonPlugin::ToJson(JsonPlugin::FromJson<T>(json).value_or(T{}));

    std::vector<std::string> keys;
    base::ForEachField(filled, [&](std::string_view name, auto&) {
        // A type with its own JsonKey may write a field under another name, so the expected key
        // goes through the same mapping.
        if constexpr (requires { T::JsonKey(name); }) name = T::JsonKey(name);
        keys.emplace_back(name);
    });
    ExpectSameJson(typeid(T).name(), json, readBack, keys);
}

template <class... Records>
void ExpectRoundTrips()
{
    (ExpectRoundTrip<Records>(), ...);
}

}  // namespace vorn::testing_records
