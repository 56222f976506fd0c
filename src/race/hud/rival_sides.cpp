#include "race/hud/rival_sides.h"

#include <cmath>

#include "cars/scene/vehicle_controller.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "race/cameras/race_camera_and_length.h"
#include "race/control/race_controller.h"

namespace race {
namespace {

/// Closer than this across the picture, in halves of its height, the cars keep the cards' sides:
/// a car that passes behind the other does not swap them back and forth.
constexpr float kLeastApart = 0.02f;

}  // namespace

REGISTER_COMPONENT(RivalSides);

void RivalSides::Follow()
{
    const RaceController& race = RaceController::Required();
    if (!race.opponent || !race.player.vehicleController || !race.opponent->vehicleController) {
        return;
    }
    const engine::CameraPose& shown = race.raceCameraAndLength->Brain().Shown();
    const auto player =
        engine::PicturePoint(shown, race.player.vehicleController->Node().Position());
    const auto opponent =
        engine::PicturePoint(shown, race.opponent->vehicleController->Node().Position());
    if (!player || !opponent || std::abs(player->x - opponent->x) < kLeastApart) return;

    const bool onRight = player->x > opponent->x;
    if (onRight == playerOnRight) return;
    playerOnRight = onRight;
    Self().Set("playerOnRight", onRight);
}

}  // namespace race
