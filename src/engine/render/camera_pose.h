#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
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

/// Where a point falls in the camera's picture, from its middle: x to the right and y up, in halves
/// of the picture's height. Nothing for a point that is not in front of the camera.
std::optional<glm::vec2> PicturePoint(const CameraPose& pose, glm::vec3 point);

}  // namespace engine
