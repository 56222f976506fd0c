#pragma once

#include <vector>

#include "vehicle/settings.h"

namespace vehicle {

enum class Motor { Petrol, TurboPetrol, Diesel, Electric };

/// The few figures that a road test prints about a car.
struct RoadCar {
    float torqueBias = kRearWheelDrive;
    Motor motor = Motor::Petrol;
    float mass = 1300;  ///< Without the driver (kg).
    float power = 150;  ///< At the crank, boost included (kW).
};

/// A car with those figures, and the gearing, tyres and drag that are usual for its kind. The kind
/// follows from the drive, the motor and the power-to-weight ratio alone.
Settings TypicalSettings(const RoadCar& car);

/// A gear list (reverse, neutral, forward gears) whose steps close up toward the top gear.
std::vector<float> SpreadGears(float first, float top, int forwardGears);

/// The most torque that an engine makes without induction and nitro (N m).
float PeakTorque(const EngineSettings& engine);

}  // namespace vehicle
