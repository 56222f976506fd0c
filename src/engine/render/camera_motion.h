#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Trails a moving point as if tied to it by a spring: it falls back while the point gathers speed
/// and is level with it again at any steady speed, however high.
class Follower {
public:
    /// `damping` is the spring's time constant (s); with 0 the tie is rigid.
    glm::vec3 Advance(glm::vec3 target, float damping, float seconds);

private:
    std::optional<glm::vec3> lastTarget;
    std::optional<glm::vec3> velocity;
    glm::vec3 lag{0};
};

/// The trembling of a camera, and the jolts that it is given.
class CameraNoise {
public:
    float amplitudeGain = 0;  ///< At 1 the view trembles by about a third of a degree.
    float frequencyGain = 1;

    /// A shake that dies away within half a second.
    void Jolt(float degrees) { jolt += degrees; }
    void Advance(float seconds);
    glm::quat Rotation() const;

private:
    float phase = 0;
    float jolt = 0;
    float joltPhase = 0;
};

}  // namespace engine
