#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/scene/object.h"

namespace engine {

/// A handle on a 3D node. Lengths are metres and angles degrees; y is up.
class Node : public Object {
public:
    using Object::Object;
    Node(const Object& object) : Object(object) {}

    /// In the scene, whatever the node's parents are.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position) const;
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation) const;
    /// Where the node's +z points.
    glm::vec3 Forward() const;
    /// Where a point given in the node's own space lies in the scene.
    glm::vec3 ToScene(glm::vec3 point) const;

    /// Relative to its parent.
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 position) const;
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees) const;
    glm::vec3 Scale() const;
    void SetScale(glm::vec3 scale) const;
};

}  // namespace engine
