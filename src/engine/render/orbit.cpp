/*
 * Glides a view point around a target toward a goal. GoTo, Drag and Zoom move only the goal, set
 * the pace and clamp; Advance then brings the current point closer.
 */
#include "engine/render/orbit.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr glm::vec2 kDegreesPerPixel{0.28f, 0.12f};
// Time constants of the glide: close behind a finger, and leisurely to a view point.
constexpr float kHandGlideSeconds = 0.08f;
constexpr float kViewPointGlideSeconds = 0.22f;

}  // namespace

glm::vec3 ViewPoint::Offset() const
{
    // At distance 5 and pitch 0, a yaw of 0 gives (0, 0, 5) and a yaw of 90 gives (5, 0, 0).
    const float around = glm::radians(yaw);
    const float up = glm::radians(pitch);
    return distance * glm::vec3(std::sin(around) * std::cos(up), std::sin(up),
                                std::cos(around) * std::cos(up));
}

Orbit::Orbit(const ViewPoint& start, const OrbitLimits& limits) : limits(limits), goal(start)
{
    // Clamped before it is copied, so the orbit starts within its limits and at rest.
    KeepWithinLimits();
    current = goal;
}

void Orbit::GoTo(const ViewPoint& point)
{
    goal = point;
    // The remainder lies between -180 and 180: from 350 to 10 it is 20, so the goal becomes 370.
    // Yaw is therefore not kept within one turn.
    goal.yaw = current.yaw + std::remainder(point.yaw - current.yaw, 360.f);
    glideSeconds = kViewPointGlideSeconds;
    KeepWithinLimits();
}

void Orbit::Drag(glm::vec2 pixels)
{
    goal.yaw -= pixels.x * kDegreesPerPixel.x;
    goal.pitch += pixels.y * kDegreesPerPixel.y;
    glideSeconds = kHandGlideSeconds;
    KeepWithinLimits();
}

void Orbit::Zoom(float factor)
{
    if (factor <= 0) return;
    // A factor of 2 halves the distance; zero and negative factors were turned away above.
    goal.distance /= factor;
    glideSeconds = kHandGlideSeconds;
    KeepWithinLimits();
}

void Orbit::Advance(float seconds)
{
    // An exponential share makes two half steps go as far as one whole step, so the glide does not
    // depend on the frame rate.
    const float share = 1 - std::exp(-seconds / glideSeconds);
    current.yaw = std::lerp(current.yaw, goal.yaw, share);
    current.pitch = std::lerp(current.pitch, goal.pitch, share);
    current.distance = std::lerp(current.distance, goal.distance, share);
}

void Orbit::KeepWithinLimits()
{
    goal.pitch = std::clamp(goal.pitch, limits.minPitch, limits.maxPitch);
    goal.distance = std::clamp(goal.distance, limits.minDistance, limits.maxDistance);
}

}  // namespace engine
