/*
 * Integrates the wheel's spin in degrees: torque changes the velocity, and each step moves the
 * rotation through SetRotation, which wraps it.
 */
#include "tools/scenes/spin_body.h"

#include <cmath>
#include <numbers>

namespace tools {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr float kFullTurn = 360;

}  // namespace

void SpinBody::AddTorque(float torque, float step)
{
    angularVelocity += torque / inertia * step * kDegreesPerRadian;
}

void SpinBody::Step(float seconds)
{
    SetRotation(rotation + angularVelocity * seconds);
}

void SpinBody::SetRotation(float degrees)
{
    rotation = std::fmod(degrees, kFullTurn);
    // fmod keeps the sign of its input, so -30 becomes 330.
    if (rotation < 0) rotation += kFullTurn;
}

}  // namespace tools
