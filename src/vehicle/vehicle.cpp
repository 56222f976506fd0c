#include "vehicle/vehicle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "vehicle/units.h"

namespace vehicle {
namespace {

/// The second driven axle's gears and shafts keep this share of the power.
constexpr float kTransferCaseEfficiency = 0.96f;
constexpr float kFullLockRadians = 0.55f;
/// At parking speed any brakes stop any car alike, so that two cars pull up level with each other.
constexpr float kParkingSpeed = 2.5f;      ///< m/s.
constexpr float kParkingDeceleration = 6;  ///< m/s^2.

/// Also turns what is not a number into the resting position.
float Travel(float control, float lowest)
{
    return std::isnan(control) ? 0 : std::clamp(control, lowest, 1.f);
}

}  // namespace

base::Result<> Vehicle::Configure(Settings next)
{
    if (auto fault = FindFault(next)) return base::Failure{*fault};
    if (next.nitro.charge != settings.nitro.charge) drivetrain.engine.nitroBurnt = 0;
    settings = std::move(next);
    tyres = Tyres(settings);
    drivetrain.gearbox.gear = std::min(Gear(), settings.transmission.TopGear());
    return {};
}

void Vehicle::Step(float dt)
{
    input.throttle = Travel(input.throttle, 0);
    input.brakes = Travel(input.brakes, 0);
    input.clutch = Travel(input.clutch, 0);
    input.steering = Travel(input.steering, -1);

    const AxleLoads loads = Loads();
    const Road road = FeelRoad(loads, dt);
    wheelspin = road.contact.wheelspin;
    const float push = drivetrain.Step(settings, input, road, dt);

    // Wheels that only roll still have to be spun up, which the body feels as extra mass.
    const float radius = settings.wheels.radius;
    const float rollingInertia = static_cast<float>(2 - tyres.DrivenAxles()) * tyres.AxleInertia();
    const float mass = settings.body.Mass() + rollingInertia / (radius * radius);
    // Resistance and brakes can stop the car but never send it the other way.
    const float pushed = speed + push * dt / mass;
    const float slowing = (road.resistance + BrakeForce(loads)) * dt / mass;
    const float next = pushed - std::clamp(pushed, -slowing, slowing);

    acceleration = (next - speed) / dt;
    speed = next;
    suspension.Step(settings, acceleration, dt);
    Move(dt);
}

Road Vehicle::FeelRoad(const AxleLoads& loads, float dt) const
{
    const AerodynamicsSettings& air = settings.aerodynamics;
    const float mass = settings.body.Mass();
    const float drag = kAirDensity / 2 * air.frontalDrag * air.frontalArea * speed * speed;
    const float slip = drivetrain.wheelSpeed * settings.wheels.radius - speed;
    const bool allWheels = tyres.DrivenAxles() == 2;

    Contact contact = tyres.Touch(loads, speed, slip);
    // Any stiffer, and one step would carry the body past the speed of its wheels.
    contact.stiffness = std::min(contact.stiffness, mass / dt);
    return {
        .contact = contact,
        .speed = speed,
        .acceleration = acceleration,
        .resistance = drag + tyres.RollingResistance() * mass * kGravity,
        .wheelInertia = static_cast<float>(tyres.DrivenAxles()) * tyres.AxleInertia(),
        .efficiency = settings.transmission.efficiency * (allWheels ? kTransferCaseEfficiency : 1)};
}

float Vehicle::BrakeForce(const AxleLoads& loads) const
{
    if (std::abs(speed) < kParkingSpeed) {
        return input.brakes * settings.body.Mass() * kParkingDeceleration;
    }
    const float grip = tyres.Friction() * (loads.front + loads.rear);
    return std::min(input.brakes * settings.brakeTorque / settings.wheels.radius, grip);
}

void Vehicle::Move(float dt)
{
    if (input.steering != 0 && speed != 0) {
        const float steered = speed * std::tan(SteeringAngle()) / settings.body.wheelbase;
        const float gripped = settings.wheels.side.grip * kGravity / std::abs(speed);
        pose.heading += std::clamp(steered, -gripped, gripped) * dt;
    }
    const double travelled = (speed - acceleration * dt / 2) * dt;
    pose.x += travelled * std::sin(pose.heading);
    pose.z += travelled * std::cos(pose.heading);
}

float Vehicle::NitroCharge() const
{
    return std::max(0.f, settings.nitro.charge - drivetrain.engine.nitroBurnt);
}

float Vehicle::FrontWheelSpeed() const
{
    const bool driven = settings.torqueBias < kRearWheelDrive;
    return driven ? drivetrain.wheelSpeed : speed / settings.wheels.radius;
}

float Vehicle::RearWheelSpeed() const
{
    const bool driven = settings.torqueBias > kFrontWheelDrive;
    return driven ? drivetrain.wheelSpeed : speed / settings.wheels.radius;
}

float Vehicle::SteeringAngle() const
{
    return input.steering * kFullLockRadians;
}

float Vehicle::WheelLoad() const
{
    const AxleLoads loads = Loads();
    return (loads.front + loads.rear) / 4;
}

std::uint64_t Vehicle::StateHash() const
{
    const Engine& engine = drivetrain.engine;
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a, a word at a time.
    for (const double value : std::initializer_list<double>{
             pose.x, pose.z, pose.heading, speed, acceleration, engine.speed, engine.boost,
             engine.nitroBurnt, engine.fuelCutLeft, static_cast<double>(Gear()),
             drivetrain.gearbox.shiftTimeLeft, drivetrain.gearbox.timeInGear, drivetrain.wheelSpeed,
             suspension.squat, suspension.squatRate, suspension.transfer}) {
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 1099511628211u;
        hash ^= hash >> 32;
    }
    return hash;
}

}  // namespace vehicle
