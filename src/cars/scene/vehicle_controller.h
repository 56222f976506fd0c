#pragma once

#include <functional>

#include <glm/ext/quaternion_float.hpp>

#include "cars/model/types/car_name.h"
#include "engine/render/node.h"
#include "engine/scene/component.h"
#include "vehicle/vehicle.h"

namespace cars {

/// The simulated car on a car model. It starts as the stock model, standing in neutral with its
/// engine running, and moves its node as it drives. Whoever moves or turns the node moves the car.
class VehicleController : public engine::Component {
public:
    /// The driver's controls.
    vehicle::Input& Input() { return car.input; }
    /// Speed, rpm, gear, nitro charge and everything else that can be read while it runs.
    const vehicle::Vehicle& Simulation() const { return car; }
    const vehicle::Settings& Settings() const { return car.GetSettings(); }
    float SpeedKmh() const;

    /// Edits the settings. An edit that leaves them unusable is logged as an error and dropped.
    void Tune(const std::function<void(vehicle::Settings&)>& edit);

    /// For a scene that steps the simulation itself, on a clock of its own: from now on the car
    /// no longer steps or enters trigger volumes, but its node still follows it.
    vehicle::Vehicle& TakeOverSimulation();

    void StartEngine() { car.input.ignition = true; }
    void StopEngine() { car.input.ignition = false; }

    engine::Node Node() const { return Self(); }
    /// From the car's origin to its nose, which is what enters trigger volumes (m).
    float NoseOffset() const { return noseZ; }

private:
    void OnBound() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    /// The car is in its place before any camera or rule looks at it.
    int Order() const override { return -100; }

    void FollowNode();
    glm::dvec2 Nose() const;

    vehicle::Vehicle car;
    vehicle::Pose previousPose;
    /// Where the node was last seen or put, to tell when somebody else has moved it.
    glm::vec3 placedPosition{0};
    glm::quat placedRotation{1, 0, 0, 0};
    bool nodeLagsBehind = false;
    bool steppedElsewhere = false;

    CarName carName{};
    float noseZ = 0;
    float tailZ = 0;

    SCENE_FIELDS(carName, noseZ, tailZ)
};

}  // namespace cars
