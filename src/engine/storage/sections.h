#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// JSON texts by key. Keys are plain words: no quotes, backslashes or control characters.
using Sections = std::map<std::string, std::string, std::less<>>;

/// One JSON object with a line for each section.
std::string JoinSections(const Sections& sections);

/// Cuts a JSON object into its members without parsing them, so that a large save is parsed only
/// once and a fault inside one section spares the others. Nothing if the outline is broken.
std::optional<Sections> SplitSections(std::string_view text);

}  // namespace engine
