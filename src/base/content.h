#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// A missing or wrong file of the game's content. Its message is one line that names the place.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The authored content/ folder, and the folder of what the forge made from it.
const std::filesystem::path& ContentFolder();
const std::filesystem::path& GeneratedFolder();

/// The file at a path such as "data/cars/cars.csv" in either folder. Never leads outside them.
std::optional<std::filesystem::path> FindContent(std::string_view path);

/// The whole of that file. Throws ContentError if there is none.
std::string ReadContent(std::string_view path);

std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace base
