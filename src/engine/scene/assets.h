#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/content.h"
#include "base/json.h"

/// Read-only data assets by resource path. Each is made once and lives for the process.
namespace engine {

/// Answers for the assets of type T whose path starts with a prefix. Define one at namespace scope.
template <class T>
class AssetProvider {
public:
    /// Gets the rest of the path.
    using Provide = std::function<std::optional<T>(std::string_view rest)>;

    AssetProvider(std::string prefix, Provide provide)
    {
        All().emplace_back(std::move(prefix), std::move(provide));
    }

    static std::optional<T> Ask(std::string_view path)
    {
        for (const auto& [prefix, provide] : All()) {
            if (!path.starts_with(prefix)) continue;
            if (auto asset = provide(path.substr(prefix.size()))) return asset;
        }
        return std::nullopt;
    }

private:
    static auto& All()
    {
        static std::vector<std::pair<std::string, Provide>> providers;
        return providers;
    }
};

/// What a provider answers, or for a record the contents of content/data/PATH.json; null if there
/// is neither. This is slow to compile, so give each kind of asset a loader in one .cpp file.
template <class T>
const T* FindAsset(std::string_view path)
{
    static std::map<std::string, T, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;

    std::optional<T> asset = AssetProvider<T>::Ask(path);
    if constexpr (base::Record<T>) {
        const std::string file = fmt::format("data/{}.json", path);
        if (!asset && base::FindContent(file)) {
            auto parsed = base::FromJson<T>(base::ReadContent(file));
            if (!parsed) throw base::ContentError(fmt::format("{}: {}", file, parsed.Error()));
            asset = *std::move(parsed);
        }
    }
    return asset ? &loaded.emplace(path, std::move(*asset)).first->second : nullptr;
}

/// The same, but throws base::ContentError if there is none.
template <class T>
const T& LoadAsset(std::string_view path)
{
    if (const T* asset = FindAsset<T>(path)) return *asset;
    throw base::ContentError(fmt::format("missing asset: {}", path));
}

}  // namespace engine
