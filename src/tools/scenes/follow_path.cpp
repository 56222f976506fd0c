/*
 * Launches its car after a pause, plays the timeline after a second one, and steers the car from
 * waypoint to waypoint. AISteering works on one target per call and moves on once the car is
 * within range.
 */
#include "tools/scenes/follow_path.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cars/scene/trigger_volume.h"
#include "cars/scene/vehicle_controller.h"
#include "tools/scenes/test_cars.h"

namespace tools {
namespace {

constexpr float kSettleSeconds = 1;

}  // namespace

REGISTER_COMPONENT(FollowPath);

void FollowPath::OnCreate()
{
    controller = Self().GetComponent<cars::VehicleController>();
}

void FollowPath::OnStart()
{
    currentWayipoint = 0;
    StartRoutine(Drive());
}

engine::Routine FollowPath::Drive()
{
    co_await engine::Seconds(kSettleSeconds);
    LaunchTestCar(*controller);
    co_await engine::Seconds(kSettleSeconds);
    timeline.Play();
}

void FollowPath::AISteering()
{
    if (waypoints.empty() || !controller) return;
    const engine::Node car = controller->Node();
    const glm::vec3 target = waypoints.at(currentWayipoint).Position();
    // Turning the offset into the car's own frame makes x the sideways part. A target 3 m sideways
    // and 4 m ahead is 5 m away and gives a steering of 3 / 5 = 0.6.
    const glm::vec3 local = glm::inverse(car.Rotation()) * (target - car.Position());
    const float distance = glm::length(local);
    // A car standing on its waypoint has no way to turn to, and goes straight.
    currentAngle = distance > 0 ? local.x / distance : 0;
    controller->Input().steering = currentAngle;
    // The last waypoint stays the target, which keeps the index inside the list.
    const bool last = currentWayipoint + 1 == static_cast<int>(waypoints.size());
    if (distance < waypointRange && !last) ++currentWayipoint;
}

void FollowPath::OnTriggerEnter(const engine::Object& other)
{
    StopAtStopCars(*controller, cars::TriggerVolume::TagOf(other));
}

}  // namespace tools
