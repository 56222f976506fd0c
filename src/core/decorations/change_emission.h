#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace core {

/// Cycles the glow of a model's first material through two or more colours.
class ChangeEmission : public engine::Component {
private:
    void OnUpdate() override;

    engine::Object meshRenderer;
    float time = 3;  ///< Seconds for each colour.
    std::vector<base::Color> colors;
    float _timeElapsed = 0;
    std::size_t _colorIndex = 0;

    SCENE_FIELDS(meshRenderer, colors)
    OPTIONAL_SCENE_FIELDS(time)
};

}  // namespace core
