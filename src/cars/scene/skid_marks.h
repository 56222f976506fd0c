#pragma once

#include <vector>

#include "engine/render/node.h"
#include "engine/scene/component.h"

namespace cars {

class VehicleController;

/// Leaves rubber on the road behind a car's spinning wheels, at the highest quality only.
class SkidMarks : public engine::Component {
private:
    /// A mark that is still growing behind its wheel.
    struct Trail {
        engine::Node wheel;
        engine::Node mark;
    };

    void OnLateUpdate() override;
    void BeginTrails(const VehicleController& controller);

    std::vector<Trail> trails;
    int skidsLeft = 8;  ///< Bounds the number of marks in a scene.
};

}  // namespace cars
