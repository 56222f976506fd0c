#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "vorn/core/records/json/compressor.h"

/// Records as the backend exchanges them: plain or packed JSON, with enumerations by name.
namespace vorn::JsonPlugin {

template <class T>
std::string ToJson(const T& value)
{
    return base::ToJson(value, {.enumsByName = true});
}

template <class T>
std::string ToJsonCompress(const T& value)
{
    return Compressor::Compress(JsonPlugin::ToJson(value));
}

/// None when the text is not JSON of that shape.
template <class T>
std::optional<T> FromJson(std::string_view text)
{
    auto value = base::FromJson<T>(text);
    if (!value) return std::nullopt;
    return std::move(*value);
}

template <class T>
std::optional<T> FromJsonDecompress(std::string_view packed)
{
    const auto text = Compressor::Decompress(packed);
    return text ? JsonPlugin::FromJson<T>(*text) : std::nullopt;
}

template <class T>
std::optional<T> FromPackedOrPlain(std::string_view text)
{
    auto value = FromJsonDecompress<T>(text);
    return value ? std::move(value) : JsonPlugin::FromJson<T>(text);
}

/// Looks only at the outer brackets; it does not parse.
inline bool IsValidJson(std::string_view text)
{
    text = base::Trim(text);
    return (text.starts_with('{') && text.ends_with('}')) ||
           (text.starts_with('[') && text.ends_with(']'));
}

}  // namespace vorn::JsonPlugin
