#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class CameraBrain;
}

namespace cars {

/// Draws a car with its lighter meshes whenever the camera is far enough away that the difference
/// stays under a pixel or two, as it does at a race's distances, and with the full ones close up.
class CarDetail : public engine::Component {
private:
    void OnLateUpdate() override;

    engine::Ref<engine::CameraBrain> brain;
    bool distant = false;
};

}  // namespace cars
