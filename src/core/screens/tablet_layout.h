#pragma once

#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"

namespace core {

/// Tells a tablet from a phone by the shape and size of the screen.
struct CheckDeviceDiagonal {
    static float DeviceDiagonalSizeInInches();
    static bool IsTablet();
    static bool IsTablet(glm::ivec2 pixels, float dpi);
};

/// Widens the spacing of a row on a tablet.
class ChangeLayoutProperties : public engine::Component {
private:
    void OnEnable() override;

    ui::LayoutGroup layoutGroup;
    float spacing = 0;
    int leftPadding = 0;  ///< 0 leaves the row's own.

    SCENE_FIELDS(layoutGroup, spacing)
    OPTIONAL_SCENE_FIELDS(leftPadding)
};

/// Resizes its object on a tablet.
class ScaleComponent : public engine::Component {
private:
    void OnEnable() override;

    float scaleX = 0;  ///< The width; 0 stands for a standard one.
    float scaleY = 0;  ///< The height; 0 keeps the present one.

    OPTIONAL_SCENE_FIELDS(scaleX, scaleY)
};

}  // namespace core
