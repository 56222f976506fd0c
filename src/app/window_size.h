#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace app {

/// Reads the value of a --size option, such as "1280x720". Throws if it is no usable size.
glm::ivec2 ParseWindowSize(std::string_view text);

}  // namespace app
