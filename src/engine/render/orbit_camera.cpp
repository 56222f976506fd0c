/*
 * Steers an orbit by touch, pinch and wheel, and places the camera node on it. OrbitTouch moves
 * the goal in the update and OrbitCamera glides and places the node in the late update, so input
 * shows in the same frame.
 */
#include "engine/render/orbit_camera.h"

#include <algorithm>

#include "base/log.h"
#include "engine/host/input.h"
#include "engine/render/camera_pose.h"

namespace engine {
namespace {

/// Spreading the fingers by this much halves the distance (design units).
constexpr float kPinchToHalve = 420;

ViewPoint ToViewPoint(glm::vec3 figures)
{
    return {figures.x, figures.y, figures.z};
}

}  // namespace

REGISTER_COMPONENT(OrbitCamera);
REGISTER_COMPONENT(OrbitTouch);

void OrbitCamera::SetViewPoint(int index)
{
    if (index < 0 || index >= std::ssize(viewPoints))
        return base::log::Error("The orbit camera has no view point {}", index);
    orbit.GoTo(ToViewPoint(viewPoints[size_t(index)]));
}

void OrbitCamera::OnBound()
{
    // Starts at this view point without a glide. Unlike SetViewPoint, `at` throws for an index
    // outside the list.
    orbit = Orbit(ToViewPoint(viewPoints.at(size_t(firstViewPoint))),
                  {pitchLimits.x, pitchLimits.y, distanceLimits.x, distanceLimits.y});
}

void OrbitCamera::OnLateUpdate()
{
    orbit.Advance(time::RealDelta());
    const Node node = Self();
    const glm::vec3 offset = orbit.Current().Offset();
    const glm::vec2 aside = glm::radians(node.Get<glm::vec2>("targetAside"));
    node.SetPosition(Target().Position() + node.Get<glm::vec3>("lookOffset") + offset);
    // A positive x turns the view left and so moves the target right in the picture; a positive y
    // moves it up. The sideways turn is about the scene's vertical, which keeps the horizon level.
    node.SetRotation(glm::angleAxis(aside.x, glm::vec3(0, 1, 0)) * Facing(-offset) *
                     glm::angleAxis(-aside.y, glm::vec3(1, 0, 0)));
}

void OrbitTouch::OnUpdate()
{
    const std::vector<input::Touch>& touches = input::Touches();
    // One finger that began on a control blocks the whole gesture. Without touches, the pointer's
    // place decides.
    const bool onControl = touches.empty()
                               ? input::PinchDelta() != 0 && input::IsPointerOverUi()
                               : std::ranges::any_of(touches, &input::Touch::beganOverUi);
    if (onControl) return;

    Orbit& orbit = Self().GetComponent<OrbitCamera>()->orbit;
    if (touches.size() == 1) orbit.Drag(touches.front().delta);
    // A pinch of 420 gives a factor of 2 and one of -420 gives 0.5, so equal pinches out and in
    // cancel.
    if (input::PinchDelta() != 0) orbit.Zoom(std::exp2(input::PinchDelta() / kPinchToHalve));
}

}  // namespace engine
