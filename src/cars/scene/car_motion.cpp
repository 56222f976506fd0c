#include "cars/scene/car_motion.h"

#include <algorithm>
#include <cmath>

#include "cars/scene/vehicle_controller.h"
#include "vehicle/units.h"

namespace cars {
namespace {

constexpr std::array kWheelNames{"FL_WheelController", "FR_WheelController", "RL_WheelController",
                                 "RR_WheelController"};
/// The body is shown rocking this much more than it does, and no further than the arches allow.
constexpr float kSquatExaggeration = 1.4f;
constexpr float kDeepestSquat = 0.055f;  ///< m.
/// The tail sinks less than the nose rises.
constexpr float kLiftPerSquat = 0.25f;
/// Shorter or longer springs than the stock ones move the body by a share of the difference.
constexpr float kRideHeightPerSpringLength = 0.3f;
constexpr float kGreatestRideChange = 0.03f;  ///< m.
/// The wheelspin at which tyres start to smoke, and at which they smoke their most.
constexpr float kFirstSmoke = 0.12f;
constexpr float kThickestSmoke = 0.5f;
constexpr float kIdleSootShare = 0.12f;

}  // namespace

REGISTER_COMPONENT(CarMotion);

void CarMotion::OnBound()
{
    controller = Self().GetComponent<VehicleController>();
    chassis = Self().Find("Chassis");
    stockSpringLength = controller->Settings().suspension.springLength;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const engine::Node node = Self().Find(kWheelNames[i]);
        wheels[i] = {.node = node,
                     .restPosition = node.LocalPosition(),
                     .radius = node.Get<float>("radius"),
                     .front = i < 2};
    }
}

void CarMotion::OnLateUpdate()
{
    for (Wheel& wheel : wheels) {
        MoveWheel(wheel);
    }
    RockBody();
    ShowEffects();
}

void CarMotion::MoveWheel(Wheel& wheel) const
{
    const vehicle::Vehicle& car = controller->Simulation();
    const vehicle::WheelSettings& settings = controller->Settings().wheels;
    const float outward = std::copysign(1.f, wheel.restPosition.x);
    wheel.node.SetLocalPosition(wheel.restPosition + glm::vec3(outward * settings.rimOffset, 0, 0));

    // Positive toe points the wheels at each other; negative camber leans their tops inward.
    const float steering = wheel.front ? car.SteeringAngle() : 0;
    wheel.node.SetEulerAngles({0, steering / vehicle::kRadiansPerDegree - outward * settings.toe,
                               -outward * settings.camber - settings.caster * std::sin(steering)});

    const float treadSpeed =
        (wheel.front ? car.FrontWheelSpeed() : car.RearWheelSpeed()) * settings.radius;
    const float turned = treadSpeed / wheel.radius * engine::time::Delta();
    wheel.spin = std::fmod(wheel.spin + turned / vehicle::kRadiansPerDegree, 360.f);
    wheel.node.Set("spin", wheel.spin);
}

void CarMotion::RockBody() const
{
    const float squat = kDeepestSquat * std::tanh(kSquatExaggeration *
                                                  controller->Simulation().Squat() / kDeepestSquat);
    const float pitch = std::atan(2 * squat / controller->Settings().body.wheelbase);
    const float extraLength = controller->Settings().suspension.springLength - stockSpringLength;
    const float ride = std::clamp(kRideHeightPerSpringLength * extraLength, -kGreatestRideChange,
                                  kGreatestRideChange);
    chassis.SetLocalPosition({0, ride + kLiftPerSquat * std::abs(squat), 0});
    chassis.SetEulerAngles({-pitch / vehicle::kRadiansPerDegree, 0, 0});
}

void CarMotion::ShowEffects() const
{
    const vehicle::Vehicle& car = controller->Simulation();
    const float smoke = (car.Wheelspin() - kFirstSmoke) / (kThickestSmoke - kFirstSmoke);
    Self().Set("tyreSmoke", std::clamp(smoke, 0.f, 1.f));
    Self().Set("frontWheelDrive", controller->Settings().torqueBias == vehicle::kFrontWheelDrive);
    Self().Set("braking", car.input.brakes);

    const float load = car.EngineLoad();
    const float soot = car.input.ignition ? std::lerp(kIdleSootShare, 1.f, load) : 0;
    Self().Set("sootIntensity", exhaustSmoke.sootIntensity * soot);
    Self().Set("sootSize", std::lerp(1.f, exhaustSmoke.maxSizeMultiplier, load));
    Self().Set("sootSpeed", std::lerp(1.f, exhaustSmoke.maxSpeedMultiplier, load));
}

}  // namespace cars
