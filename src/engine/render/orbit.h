#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A place on a sphere around a target.
struct ViewPoint {
    float yaw = 0;    ///< Degrees; 0 is on the target's +z side, 90 on its +x side.
    float pitch = 0;  ///< Degrees above the level.
    float distance = 1;

    glm::vec3 Offset() const;
};

struct OrbitLimits {
    float minPitch = 0;
    float maxPitch = 30;
    float minDistance = 4.5f;
    float maxDistance = 8.5f;
};

/// The motion of an orbit camera: it glides toward where it was last sent.
class Orbit {
public:
    Orbit() = default;
    Orbit(const ViewPoint& start, const OrbitLimits& limits);

    /// Goes there the short way round.
    void GoTo(const ViewPoint& point);
    /// Turns the target with a pointer that moved by this much (y downward).
    void Drag(glm::vec2 pixels);
    /// Comes nearer by a factor: above 1 for fingers that spread.
    void Zoom(float factor);
    void Advance(float seconds);

    const ViewPoint& Current() const { return current; }

private:
    void KeepWithinLimits();

    OrbitLimits limits;
    ViewPoint current;
    ViewPoint goal;
    float glideSeconds = 1;
};

}  // namespace engine
