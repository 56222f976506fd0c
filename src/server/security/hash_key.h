#pragma once

#include <filesystem>
#include <string>

namespace server {

/// The key for HashWithKey kept in the file, which is made, readable by its owner only, when it is
/// missing. Throws if it cannot be read or made, holds something else, or others than its owner
/// may read or write it.
std::string KeptHashKey(const std::filesystem::path& file);

}  // namespace server
