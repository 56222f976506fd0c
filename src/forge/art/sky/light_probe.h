#pragma once

#include <array>
#include <functional>

#include <glm/vec3.hpp>

namespace forge {

/// The linear light that arrives from a unit direction.
using Radiance = std::function<glm::vec3(glm::vec3 direction)>;

/// The diffuse light that the surroundings shed on surfaces facing +x, -x, +y, -y, +z and -z: the
/// cars blend them by the square of each part of their normal.
using AmbientCube = std::array<glm::vec3, 6>;

AmbientCube BakeAmbientCube(const Radiance& surroundings);

}  // namespace forge
