/*
 * Steps the simulated car at the physics rate and places its node each frame, blended between the
 * last two poses. A physics step first adopts any outside move of the node, then advances the car,
 * then sweeps the nose's path for trigger volumes. Settings are changed through Tune, on a copy
 * that the car may refuse.
 */
#include "cars/scene/vehicle_controller.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "base/log.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/car_settings.h"
#include "cars/scene/trigger_volume.h"
#include "vehicle/units.h"

namespace cars {
namespace {

constexpr int kSubsteps = 2;

}  // namespace

REGISTER_COMPONENT(VehicleController);

float VehicleController::SpeedKmh() const
{
    return std::abs(car.Speed()) * vehicle::kKmhPerMetrePerSecond;
}

void VehicleController::Tune(const std::function<void(vehicle::Settings&)>& edit)
{
    vehicle::Settings settings = car.GetSettings();
    edit(settings);
    if (const auto taken = car.Configure(std::move(settings)); !taken) {
        base::log::Error("Settings of {} refused: {}", carName, taken.Error());
    }
}

vehicle::Vehicle& VehicleController::TakeOverSimulation()
{
    steppedElsewhere = true;
    return car;
}

void VehicleController::OnBound()
{
    Tune([this](vehicle::Settings& settings) {
        // This replaces the settings as a whole, so any tuning made before it would be lost.
        settings = TemplateSettings(LoadCarDefinition(carName));
        // A template that has been given no model has no body to measure.
        if (noseZ > tailZ) settings.body.length = noseZ - tailZ;
    });
}

void VehicleController::OnEnable()
{
    // Every car has moved by then, so the first of these calls sees all entries of the step.
    engine::time::AfterPhysicsStep().Add({WhileEnabled(), TriggerVolume::DeliverEntries});
}

void VehicleController::OnPhysicsStep()
{
    // Without this, a car moved since the last frame would step on from its old place and then
    // pull the node back there.
    FollowNode();
    previousPose = car.pose;
    // The pose is then changed by someone else at moments unknown here, so the node is marked as
    // lagging on every step.
    if (steppedElsewhere) {
        nodeLagsBehind = true;
        return;
    }
    const glm::dvec2 nose = Nose();
    for (int i = 0; i < kSubsteps; ++i) {
        car.Step(engine::time::kPhysicsStep / kSubsteps);
    }
    // A car at rest enters nothing. The flag is left as it is, because the node may still have to
    // catch up with the previous step.
    if (Nose() == nose) return;
    nodeLagsBehind = true;
    TriggerVolume::Sweep(Self(), nose, Nose());
}

void VehicleController::OnUpdate()
{
    FollowNode();
    if (!nodeLagsBehind) return;
    const vehicle::Pose& pose = car.pose;
    // A blend of 0.25 between z = 10 and z = 12 puts the node at 10.5, so the node trails the
    // simulation by up to one step.
    const double blend = engine::time::PhysicsBlend();
    const auto heading = static_cast<float>(std::lerp(previousPose.heading, pose.heading, blend));
    Node().SetPosition({std::lerp(previousPose.x, pose.x, blend), placedPosition.y,
                        std::lerp(previousPose.z, pose.z, blend)});
    Node().SetRotation(glm::angleAxis(heading, glm::vec3(0, 1, 0)));
    // Read back from the node because FollowNode compares exactly; a rounded value would otherwise
    // pass for somebody else's move.
    placedPosition = Node().Position();
    placedRotation = Node().Rotation();
    // Once a step leaves the position unchanged, both poses agree and this placement is the last
    // until the car moves again.
    nodeLagsBehind = previousPose.x != pose.x || previousPose.z != pose.z;
}

/// Takes over a move or a turn that somebody else gave the node.
void VehicleController::FollowNode()
{
    if (const glm::vec3 position = Node().Position(); position != placedPosition) {
        placedPosition = position;
        // Both poses are set, so that a relocated car appears there at once instead of gliding
        // over from its old place.
        previousPose.x = car.pose.x = position.x;
        previousPose.z = car.pose.z = position.z;
    }
    if (const glm::quat rotation = Node().Rotation(); rotation != placedRotation) {
        placedRotation = rotation;
        const glm::vec3 forward = Node().Forward();
        // A heading of 0 faces +z and a quarter turn faces +x, the same convention by which Nose
        // uses sine for x and cosine for z.
        previousPose.heading = car.pose.heading = std::atan2(forward.x, forward.z);
    }
}

glm::dvec2 VehicleController::Nose() const
{
    return {car.pose.x + noseZ * std::sin(car.pose.heading),
            car.pose.z + noseZ * std::cos(car.pose.heading)};
}

}  // namespace cars
