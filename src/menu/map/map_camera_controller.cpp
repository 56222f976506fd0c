/*
 * Turns touches into a view centre and a half height, limits both to the picture and passes the
 * result to the camera item every frame. PanCamera runs only while canMove is set, whereas the
 * limiting and the output go on regardless.
 */
#include "menu/map/map_camera_controller.h"

#include <glm/common.hpp>

#include "core/player/player_manager.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "modes/model/career/career_data.h"

namespace menu {

REGISTER_COMPONENT(MapCameraController);

namespace {
constexpr float kZoomPerPinchUnit = 0.04f;
}

void MapCameraController::OnCreate()
{
    // Pin places are shares from 0 to 1, so 0.5 is taken off to measure from the middle: on a map
    // 400 wide, 0.75 becomes 100.
    position = (pinPlaces.at(core::Player().GetCareerData().currentTeam) - 0.5f) * mapSize;
    OnUpdate();
}

void MapCameraController::OnUpdate()
{
    if (canMove) {
        PanCamera();
    } else {
        grip = Grip::None;
    }
    // Every frame, because the window may have changed its shape.
    Zoom(0);
    myCamera.Set("centre", position);
    myCamera.Set("magnification", Magnification());
}

void MapCameraController::PanCamera()
{
    const auto& touches = engine::input::Touches();
    const float pinch = engine::input::PinchDelta();
    if (pinch != 0) Zoom(pinch * kZoomPerPinchUnit);
    if (touches.size() != 1) {
        // The finger that is left over from a pinch takes hold where it is.
        grip = touches.empty() ? Grip::None : Grip::Wanted;
        return;
    }
    const engine::input::Touch& touch = touches.front();
    if (touch.phase == engine::input::TouchPhase::Began || grip == Grip::Wanted) {
        grip = Grip::Held;
        dragOrigin = PlaceUnder(touch.position);
    }
    // Moves the view by as much as the held place has slipped from under the finger: at 8 design
    // units per map unit, a finger going 40 right moves the view 5 left.
    if (grip == Grip::Held)
        position = ClampCamera(position + dragOrigin - PlaceUnder(touch.position));
}

void MapCameraController::Zoom(float zoom)
{
    const glm::vec2 screen = engine::display::Size();
    // Half the height at which the view is just as wide as the map: 400 / 2 * 800 / 1600 = 100.
    // Applied last, it wins even over minCamSize.
    const float widestThatFits = mapSize.x / 2 * screen.y / screen.x;
    size = std::min(std::clamp(size - zoom, minCamSize, maxCamSize), widestThatFits);
    position = ClampCamera(position);
}

glm::vec2 MapCameraController::ClampCamera(glm::vec2 targetPosition) const
{
    const glm::vec2 view = engine::display::Size() / Magnification();
    // Where the view is larger than the map, the reach is 0, which centres it.
    const glm::vec2 reach = glm::max((mapSize - view) / 2.0f, 0.0f);
    return glm::clamp(targetPosition, -reach, reach);
}

float MapCameraController::Magnification() const
{
    return engine::display::Size().y / (2 * size);
}

glm::vec2 MapCameraController::PlaceUnder(glm::vec2 screenPoint) const
{
    return position + (screenPoint - engine::display::Size() / 2.0f) / Magnification();
}

}  // namespace menu
