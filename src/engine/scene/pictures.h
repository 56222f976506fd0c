#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file of the picture at a resource path such as "RankIcons/3": icons/PATH.svg, .png or .webp.
std::optional<std::filesystem::path> FindPicture(std::string_view path);

/// That file as a URL for an image's source. It is empty for an empty path, and after logging an
/// error for a missing picture. In QML this is `Assets.picture(path)`; `Assets.file(path)` gives
/// the URL of any other content file, such as "skies/Desert.jpg".
std::string PictureUrl(std::string_view path);

}  // namespace engine
