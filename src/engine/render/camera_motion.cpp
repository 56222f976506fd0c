#include "engine/render/camera_motion.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A target that moves faster than this (m/s) has been put somewhere else.
constexpr float kJumpSpeed = 400;
constexpr float kTrembleDegrees = 0.33f;
constexpr float kJoltFadeSeconds = 0.13f;

/// Pitch, yaw and roll from -1 to 1, in waves that never fall into step.
glm::vec3 Wobble(float phase)
{
    return 0.65f * glm::sin(phase * glm::vec3(23.1f, 17.3f, 12.7f)) +
           0.35f * glm::sin(phase * glm::vec3(54.7f, 41.9f, 31.3f));
}

}  // namespace

glm::vec3 Follower::Advance(glm::vec3 target, float damping, float seconds)
{
    if (seconds <= 0) return target + lag;
    const std::optional<glm::vec3> before = std::exchange(lastTarget, target);
    if (!before || damping <= 0 || glm::distance(target, *before) > kJumpSpeed * seconds) {
        velocity.reset();
        lag = {};
        return target;
    }

    // The exact motion of a critically damped spring, so the frame rate makes no difference.
    const glm::vec3 targetVelocity = (target - *before) / seconds;
    const glm::vec3 slip = velocity.value_or(targetVelocity) - targetVelocity;
    const glm::vec3 drift = (slip + lag / damping) * seconds;
    const float decay = std::exp(-seconds / damping);
    lag = (lag + drift) * decay;
    velocity = targetVelocity + (slip - drift / damping) * decay;
    return target + lag;
}

void CameraNoise::Advance(float seconds)
{
    phase += seconds * frequencyGain;
    joltPhase += seconds;
    jolt *= std::exp(-seconds / kJoltFadeSeconds);
}

glm::quat CameraNoise::Rotation() const
{
    const glm::vec3 degrees =
        Wobble(phase) * amplitudeGain * kTrembleDegrees + Wobble(joltPhase * 1.5f) * jolt;
    return glm::quat(glm::radians(degrees));
}

}  // namespace engine
