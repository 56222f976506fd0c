#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct Line {
    std::string place;  ///< "file:number".
    std::string text;
    std::vector<std::string> words;  ///< Quoted words may hold blanks.
};

/// The commands of a journey, with its `include FILE` lines replaced and its comments dropped.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace playtest
