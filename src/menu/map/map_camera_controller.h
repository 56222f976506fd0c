#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace menu {

/// Lets the player drag and zoom the career map, and keeps the view inside its picture. Places are
/// in map units from the picture's middle, y downwards.
class MapCameraController : public engine::Component {
public:
    bool canMove = false;

private:
    static constexpr float kStartSize = 50;

    enum class Grip { None, Wanted, Held };

    /// The view starts on the rival team that is next.
    void OnCreate() override;
    void OnUpdate() override;
    void PanCamera();
    void Zoom(float zoom);
    glm::vec2 ClampCamera(glm::vec2 targetPosition) const;
    /// Design units for each map unit.
    float Magnification() const;
    glm::vec2 PlaceUnder(glm::vec2 screenPoint) const;

    engine::Object myCamera;  ///< Told its `centre` and `magnification`.
    glm::vec2 mapSize{};
    std::vector<glm::vec2> pinPlaces;  ///< By team, as shares of the picture.
    float minCamSize = 0;
    float maxCamSize = 0;
    float size = kStartSize;  ///< Half the height of the view.
    glm::vec2 position{};
    glm::vec2 dragOrigin{};
    Grip grip = Grip::None;

    SCENE_FIELDS(myCamera, mapSize, pinPlaces, minCamSize, maxCamSize)
};

}  // namespace menu
