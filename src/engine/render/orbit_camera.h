#pragma once

#include "engine/render/node.h"
#include "engine/render/orbit.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps a virtual camera circling its target, or the origin while it has none.
class OrbitCamera : public Component {
public:
    Node Target() const { return Self().Get<Node>("target"); }
    void SetTarget(const Node& target) const { Self().Set("target", target); }
    /// Glides to one of the scene's `viewPoints`. An index that it lacks is logged as an error.
    void SetViewPoint(int index);

    Orbit orbit;

private:
    void OnBound() override;
    void OnLateUpdate() override;

    std::vector<glm::vec3> viewPoints;  ///< Yaw, pitch and distance.
    int firstViewPoint = 0;
    glm::vec2 pitchLimits{};
    glm::vec2 distanceLimits{};

    SCENE_FIELDS(viewPoints, firstViewPoint, pitchLimits, distanceLimits)
    SCENE_OPERATIONS(SetViewPoint)
};

/// Lets the player turn the OrbitCamera on the same object by dragging, and zoom it by pinching or
/// with the wheel, while this is enabled. Gestures on a control are left to the control.
class OrbitTouch : public Component {
private:
    void OnUpdate() override;
};

}  // namespace engine
