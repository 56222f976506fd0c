#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace menu {

/// Lets the layers of a background drift after a moving finger, each by its own amount.
class Parallax : public engine::Component {
private:
    struct ParallaxLayer {
        engine::Object Rect;
        float Speed = 0;      ///< Share of the remaining way for each second.
        float Amplitude = 0;  ///< Design units across the whole screen.
        glm::vec2 StartPosition{};
    };

    void OnStart() override { Initialization(); }
    void OnUpdate() override;
    void Initialization();
    void MoveLayers();

    float amplitudeMultiplier = 1;
    float speedMultiplier = 1;
    std::vector<engine::Object> layers;  ///< Items with a `speed` and an `amplitude`.
    std::vector<ParallaxLayer> ParallaxLayers;
    glm::vec2 _mousePosition{};  ///< At the previous move, 0 to 1 across the screen.

    SCENE_FIELDS(layers)
    OPTIONAL_SCENE_FIELDS(amplitudeMultiplier, speedMultiplier)
};

}  // namespace menu
