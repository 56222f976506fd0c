#pragma once

#include <string>
#include <string_view>

#include "engine/storage/save_file.h"

namespace engine {

/// Small whole numbers and texts by key. Every change is stored at once.
class Preferences {
public:
    explicit Preferences(SaveFile backing = {}) : file(std::move(backing)) {}

    bool HasKey(std::string_view key) const { return file.Has(key); }
    void DeleteKey(std::string_view key) { file.Erase(key); }

    /// `fallback` if the key is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

private:
    SaveFile file;
};

}  // namespace engine
