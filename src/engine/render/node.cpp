/*
 * Reads and writes the transform of a Quick 3D node, converting between glm and Qt types. Qt
 * stores a transform relative to the parent, so the setters for the scene convert through the
 * parent first, while the local ones pass their values straight on. On an object that is no 3D
 * node, setters do nothing and getters answer as for a node that was never moved, turned or
 * scaled.
 */
#include "engine/render/node.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/detail/qt_internals.h"

namespace engine {
namespace {

QQuick3DNode* NodeOf(const Object& object)
{
    return qobject_cast<QQuick3DNode*>(object.Native());
}

glm::vec3 FromQt(const QVector3D& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

QVector3D ToQt(glm::vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

}  // namespace

glm::vec3 Node::Position() const
{
    // The node's own origin, carried through its parents.
    return ToScene(glm::vec3(0));
}

void Node::SetPosition(glm::vec3 position) const
{
    QQuick3DNode* node = NodeOf(*this);
    if (!node) return;
    const QQuick3DNode* parent = node->parentNode();
    // Under a parent that is only shifted to x = 2, a scene position of x = 5 is stored as 3.
    node->setPosition(parent ? parent->mapPositionFromScene(ToQt(position)) : ToQt(position));
}

glm::quat Node::Rotation() const
{
    const QQuick3DNode* node = NodeOf(*this);
    const QQuaternion rotation = node ? node->sceneRotation() : QQuaternion();
    // Both sides put the scalar part first. Qt's default quaternion is the one that turns nothing.
    return {rotation.scalar(), FromQt(rotation.vector())};
}

void Node::SetRotation(glm::quat rotation) const
{
    QQuick3DNode* node = NodeOf(*this);
    if (!node) return;
    const QQuaternion inScene(rotation.w, rotation.x, rotation.y, rotation.z);
    const QQuick3DNode* parent = node->parentNode();
    // The scene rotation is the parent's times the node's own, so the parent's inverse has to
    // stand on the left.
    node->setRotation(parent ? parent->sceneRotation().inverted() * inScene : inScene);
}

glm::vec3 Node::Forward() const
{
    // Cameras look along -z, so for a camera node this points backward.
    return Rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Node::ToScene(glm::vec3 point) const
{
    const QQuick3DNode* node = NodeOf(*this);
    return node ? FromQt(node->mapPositionToScene(ToQt(point))) : point;
}

glm::vec3 Node::LocalPosition() const
{
    const QQuick3DNode* node = NodeOf(*this);
    return node ? FromQt(node->position()) : glm::vec3(0);
}

void Node::SetLocalPosition(glm::vec3 position) const
{
    if (QQuick3DNode* node = NodeOf(*this)) node->setPosition(ToQt(position));
}

glm::vec3 Node::EulerAngles() const
{
    const QQuick3DNode* node = NodeOf(*this);
    return node ? FromQt(node->eulerRotation()) : glm::vec3(0);
}

void Node::SetEulerAngles(glm::vec3 degrees) const
{
    if (QQuick3DNode* node = NodeOf(*this)) node->setEulerRotation(ToQt(degrees));
}

glm::vec3 Node::Scale() const
{
    const QQuick3DNode* node = NodeOf(*this);
    return node ? FromQt(node->scale()) : glm::vec3(1);
}

void Node::SetScale(glm::vec3 scale) const
{
    if (QQuick3DNode* node = NodeOf(*this)) node->setScale(ToQt(scale));
}

}  // namespace engine
