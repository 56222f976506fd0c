#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace menu {

/// Lets the player drag and zoom the career map, and keeps the view inside its picture. Places are
/// in map units from the picture's middle, y downwards.
class MapCameraController : public engine::Component {
public:
    /// Brings a place into the middle of the view, as far as the edges allow.
    void LookAt(glm::vec2 place) { position = place; }

    bool canMove = false;

private:
    static constexpr float kStartSize = 50;

    void OnUpdate() override;
    void PanCamera();
    void Zoom(float zoom);
    glm::vec2 ClampCamera(glm::vec2 targetPosition) const;
    /// Design units for each map unit.
    float Magnification() const;
    glm::vec2 PlaceUnder(glm::vec2 screenPoint) const;

    engine::Object myCamera;  ///< Told its `centre` and `magnification`.
    glm::vec2 mapSize{};
    float minCamSize = 0;
    float maxCamSize = 0;
    float size = kStartSize;  ///< Half the height of the view.
    glm::vec2 position{};
    glm::vec2 dragOrigin{};
    int draggingTouch = -1;

    SCENE_FIELDS(myCamera, mapSize, minCamSize, maxCamSize)
};

/// Spins its item at a steady rate.
class Rotate : public engine::Component {
private:
    void OnLateUpdate() override;

    float axis = 0;  ///< Degrees for each second, about the one axis that a flat item has.

    SCENE_FIELDS(axis)
};

}  // namespace menu
