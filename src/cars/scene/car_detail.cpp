#include "cars/scene/car_detail.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"

namespace cars {
namespace {

/// The share of the picture's height that the lighter meshes may stray by unseen: a pixel and a
/// half in 720. That takes in the chase cameras, not a stage's close-ups.
constexpr float kUnseenShare = 1.5f / 720;

}  // namespace

REGISTER_COMPONENT(CarDetail);

void CarDetail::OnLateUpdate()
{
    if (!brain) brain = Self().GetComponentInParent<engine::CameraBrain>();
    if (!brain) return;
    const engine::Node& camera = brain->Output();
    const float distance = glm::distance(camera.Position(), Self().As<engine::Node>().Position());
    // The height of the picture at that distance, in metres.
    const float seen = 2 * distance * std::tan(glm::radians(camera.Get<float>("fieldOfView")) / 2);
    const bool far = Self().Get<float>("distantError") < kUnseenShare * seen;
    if (far == distant) return;
    distant = far;
    Self().Set("distant", distant);
}

}  // namespace cars
