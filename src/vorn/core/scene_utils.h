#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/object.h"

namespace vorn {

namespace TransformUtils {

/// Destroys every child, and returns the parent.
inline engine::Object Clear(const engine::Object& parent)
{
    parent.DestroyChildren();
    return parent;
}

}  // namespace TransformUtils

namespace ScrollUtils {

/// The position of a scroll view's content that puts one of its children at the view's origin.
inline glm::vec2 GetSnapToPositionToBringChildIntoView(const engine::Object& child)
{
    // A row or column places its children only before drawing, unless it is told to.
    if (child.Parent().Has("spacing")) child.Parent().Call("forceLayout");
    return -glm::vec2(child.Get<float>("x"), child.Get<float>("y"));
}

}  // namespace ScrollUtils

}  // namespace vorn
