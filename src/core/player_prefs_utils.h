#pragma once

#include <string_view>

#include "base/json.h"
#include "engine/storage/storage.h"

namespace core {

/// Small records kept as JSON in the preferences.
struct PlayerPrefsUtils {
    /// A default record if the key is absent or its text unreadable.
    template <class T>
    static T Read(std::string_view key)
    {
        return base::FromJson<T>(engine::Prefs().GetString(key, "null")).ValueOr({});
    }

    template <class T>
    static void Write(std::string_view key, const T& data)
    {
        engine::Prefs().SetString(key, base::ToJson(data));
    }

    static void Clear(std::string_view key) { engine::Prefs().DeleteKey(key); }
};

}  // namespace core
