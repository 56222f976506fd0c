/*
 * Builds and mixes the rotations of cameras that look along -z, and projects points into their
 * pictures.
 */
#include "engine/render/camera_pose.h"

#include <cmath>

namespace engine {

glm::quat Facing(glm::vec3 direction)
{
    // Straight along -z both angles are 0; a direction of +x gives a yaw of -90 degrees.
    const float yaw = std::atan2(-direction.x, -direction.z);
    const float pitch = std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

CameraPose Mix(const CameraPose& from, const CameraPose& to, float share)
{
    // Turning the line of sight, and not the whole rotation, keeps the horizon level on the way.
    const glm::quat turned = glm::slerp(from.rotation, to.rotation, share);
    // What remains of a rotation without its line of sight: the turn about the view axis, which is
    // mixed by itself.
    const auto roll = [](glm::quat rotation) {
        return glm::inverse(Facing(rotation * glm::vec3(0, 0, -1))) * rotation;
    };
    return {glm::mix(from.position, to.position, share),
            Facing(turned * glm::vec3(0, 0, -1)) *
                glm::slerp(roll(from.rotation), roll(to.rotation), share),
            glm::mix(from.fieldOfView, to.fieldOfView, share)};
}

std::optional<glm::vec2> PicturePoint(const CameraPose& pose, glm::vec3 point)
{
    const glm::vec3 seen = glm::inverse(pose.rotation) * (point - pose.position);
    if (seen.z >= 0) return std::nullopt;
    // With a view of 90 degrees, a point 10 m ahead and 5 m up has a half height of 10 and lands
    // at y 0.5.
    const float halfHeight = -seen.z * std::tan(glm::radians(pose.fieldOfView) / 2);
    return glm::vec2(seen.x, seen.y) / halfHeight;
}

}  // namespace engine
