/*
 * Works out where a virtual camera stands and looks. OnBound copies the noise settings and adds
 * the camera to the CameraBrain above it, if there is one; Advance then builds one pose per call,
 * first the position and then the rotation, because looking at a target depends on where the
 * camera has ended up.
 */
#include "engine/render/virtual_camera.h"

#include "engine/render/camera_brain.h"

namespace engine {

REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::OnBound()
{
    noise.amplitudeGain = Self().Get<float>("amplitudeGain");
    noise.frequencyGain = Self().Get<float>("frequencyGain");
    if (const auto brain = Self().GetComponentInParent<CameraBrain>()) brain->Add(this);
}

CameraPose VirtualCamera::Advance(float seconds)
{
    const Node node = Self();
    CameraPose pose{node.Position(), node.Rotation(), FieldOfView()};
    if (const auto follow = node.Get<Node>("follow")) {
        pose.position = follower.Advance(follow.Position(), node.Get<float>("damping"), seconds) +
                        node.Get<glm::vec3>("followOffset");
    }
    if (const auto lookAt = node.Get<Node>("lookAt")) {
        pose.rotation =
            Facing(lookAt.Position() + node.Get<glm::vec3>("lookOffset") - pose.position);
    }
    noise.Advance(seconds);
    const float roll = glm::radians(node.Get<float>("roll"));
    // Multiplied on the right, so roll and noise turn the camera about its own axes, after any aim
    // at `lookAt`.
    pose.rotation *= glm::angleAxis(roll, glm::vec3(0, 0, 1)) * noise.Rotation();
    return pose;
}

}  // namespace engine
