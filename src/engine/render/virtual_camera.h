#pragma once

#include "engine/render/camera_motion.h"
#include "engine/render/camera_pose.h"
#include "engine/render/node.h"
#include "engine/scene/component.h"

namespace engine {

/// One way to frame a scene. Of those that are switched on, the viewport's CameraBrain shows the
/// one with the highest priority. Its settings are the properties of VirtualCamera.qml.
class VirtualCamera : public Component {
public:
    void SetActive(bool active) const { Self().SetActive(active); }
    bool IsActive() const { return Self().ActiveInHierarchy(); }

    int Priority() const { return Self().Get<int>("priority"); }
    void SetFollow(const Node& target) const { Self().Set("follow", target); }
    void SetLookAt(const Node& target) const { Self().Set("lookAt", target); }
    /// From top to bottom (degrees).
    float FieldOfView() const { return Self().Get<float>("fieldOfView"); }
    void SetFieldOfView(float degrees) const { Self().Set("fieldOfView", degrees); }

    CameraNoise noise;

private:
    friend class CameraBrain;

    void OnBound() override;
    /// Forgets the motion of when it was last in use.
    void Wake() { follower = {}; }
    CameraPose Advance(float seconds);

    Follower follower;
};

}  // namespace engine
