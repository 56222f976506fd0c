#pragma once

#include <filesystem>

namespace server {

struct Title;

/// Reads the battle passes and the pools of their tasks, and lists every paid ticket in the
/// battle-pass catalog, where the catalog's purchase sells it. Throws base::ContentError.
void LoadBattlePasses(Title& title, const std::filesystem::path& folder);

}  // namespace server
