/*
 * Stores single integers and strings as JSON sections of a save file and reads them back. Reads
 * pass through one helper that accepts only numbers and strings, so a damaged section goes to the
 * save file's own recovery. The getters then check the exact type and use the fallback on a
 * mismatch.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// The stored value, or null.
nlohmann::json ValueOf(SaveFile& file, std::string_view key)
{
    nlohmann::json value;
    const bool found = file.Read(key, [&](std::string_view json) {
        // With exceptions off, broken JSON gives a discarded value, which is neither number nor
        // string and so is refused.
        value = nlohmann::json::parse(json, nullptr, false);
        return value.is_number() || value.is_string();
    });
    // A refused value, such as an array, may still be in `value`, so null is returned in its
    // place.
    return found ? std::move(value) : nlohmann::json();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    const nlohmann::json value = ValueOf(file, key);
    // A stored 2.5 is readable, so it is not set aside, but it yields the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const nlohmann::json value = ValueOf(file, key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    file.Write(key, std::to_string(value));
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    constexpr int kOneLine = -1;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    file.Write(key, nlohmann::json(value).dump(kOneLine, ' ', false,
                                               nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
