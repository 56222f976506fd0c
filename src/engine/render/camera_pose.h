#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Where a camera is and what it takes in. Unturned, it looks along -z with y up.
struct CameraPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 55;  ///< From top to bottom (degrees).
};

/// The rotation that points an upright camera along `direction`.
glm::quat Facing(glm::vec3 direction);

CameraPose Mix(const CameraPose& from, const CameraPose& to, float share);

}  // namespace engine
