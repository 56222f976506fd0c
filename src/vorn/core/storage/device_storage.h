#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

/// Whole files in the game's data folder, by relative path. A missing file is never a failure. A
/// game that keeps its data in memory has no files: writes are dropped.
namespace vorn::DeviceStorage {

/// With a trailing "/".
std::string LocalFolderAbsolutePath();

bool PathExists(const std::filesystem::path& fullPath);
bool FileExists(std::string_view path);
inline bool TextExists(std::string_view path)
{
    return FileExists(path);
}

std::optional<std::string> ReadFile(std::string_view path);
inline std::string ReadText(std::string_view path)
{
    return ReadFile(path).value_or("");
}

/// Replaces the file. A write that fails is logged and leaves the old one.
void WriteFile(std::string_view path, std::string_view bytes);
inline void WriteText(std::string_view path, std::string_view text)
{
    WriteFile(path, text);
}

void Delete(std::string_view path);

/// None for a missing or unreadable file.
template <class T>
std::optional<T> GetJsonFromDisk(std::string_view path)
{
    auto value = base::FromJson<T>(ReadText(path));
    return value ? std::optional(std::move(*value)) : std::nullopt;
}

/// Enumerations are written as numbers, and absent fields left out.
inline constexpr base::JsonStyle kJsonStyle{.omitAbsent = true};

template <class T>
void SaveJsonToDisk(const T& value, std::string_view path)
{
    WriteText(path, base::ToJson(value, kJsonStyle));
}

}  // namespace vorn::DeviceStorage
