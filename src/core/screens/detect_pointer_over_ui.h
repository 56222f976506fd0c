#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace core {

/// Tells a scene whether the pointer is busy with the interface, and so must not turn the camera.
class DetectPointerOverUI : public engine::Component {
public:
    static std::vector<engine::Object> GetEventSystemRaycastResults();
    static bool IsPointerOverUIElement(const std::vector<engine::Object>& results);
    static bool IsPointerOverUIElement();
};

}  // namespace core
