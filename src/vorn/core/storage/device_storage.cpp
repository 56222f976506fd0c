/*
 * Resolves relative paths against the engine's current data folder and reads, replaces or deletes
 * whole files there. Without a data folder FullPath gives an empty path, which is no regular file,
 * so ReadFile and Delete stop at FileExists and WriteFile returns early.
 */
#include "vorn/core/storage/device_storage.h"

#include "base/content.h"
#include "base/log.h"
#include "engine/storage/storage.h"

namespace vorn::DeviceStorage {
namespace {

/// Empty when there is no data folder.
std::filesystem::path FullPath(std::string_view path)
{
    const std::filesystem::path& folder = engine::Storage::Current().Folder();
    return folder.empty() ? folder
                          : std::filesystem::path(folder.string() + "/" + std::string(path));
}

}  // namespace

std::string LocalFolderAbsolutePath()
{
    // An empty relative path still gets the "/" that FullPath puts after the folder, and that is
    // the trailing slash.
    return FullPath("").string();
}

bool PathExists(const std::filesystem::path& fullPath)
{
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath, ignored);
}

bool FileExists(std::string_view path)
{
    return PathExists(FullPath(path));
}

std::optional<std::string> ReadFile(std::string_view path)
{
    return FileExists(path) ? base::ReadFile(FullPath(path)) : std::nullopt;
}

void WriteFile(std::string_view path, std::string_view bytes)
{
    const auto file = FullPath(path);
    if (file.empty()) return;
    if (const auto error = engine::ReplaceFile(file, bytes)) {
        base::log::Warning("Could not write {}: {}", file.string(), error.message());
    }
}

void Delete(std::string_view path)
{
    if (!FileExists(path)) return;
    std::error_code error;
    std::filesystem::remove(FullPath(path), error);
    if (error) base::log::Warning("Could not delete {}: {}", path, error.message());
}

}  // namespace vorn::DeviceStorage
