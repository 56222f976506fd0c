#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

namespace forge {

/// The linear light that arrives from a unit direction.
using Radiance = std::function<glm::vec3(glm::vec3 direction)>;

/// The bytes of a KTX cube map that holds the surroundings blurred for every roughness, with the
/// diffuse light in its last level. The renderer would otherwise spend seconds on this at each
/// load.
std::string BakeLightProbe(const Radiance& surroundings);

}  // namespace forge
