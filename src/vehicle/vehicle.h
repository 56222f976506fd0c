#pragma once

#include <cstdint>
#include <string>

#include "base/result.h"
#include "vehicle/input.h"
#include "vehicle/parts/drivetrain.h"
#include "vehicle/parts/suspension.h"
#include "vehicle/parts/tyres.h"
#include "vehicle/settings.h"

namespace vehicle {

/// The step that the simulation is tuned for (s). Shorter ones are as good; longer ones are not.
constexpr float kStepSeconds = 0.004f;

/// Where a car stands on the ground. At heading 0 it faces +z; a positive heading turns it to +x.
struct Pose {
    double x = 0;       ///< m.
    double z = 0;       ///< m.
    float heading = 0;  ///< Radians.
};

/// One car on level ground. The same settings and inputs always give the same run.
class Vehicle {
public:
    Input input;
    Pose pose;

    /// An ordinary saloon, standing in neutral with its engine not yet turning.
    Vehicle() = default;

    const Settings& GetSettings() const { return settings; }
    /// Takes new settings, also in mid-run. Unusable ones are refused and change nothing.
    base::Result<> Configure(Settings next);

    void Step(float dt = kStepSeconds);

    float Speed() const { return speed; }                ///< m/s; negative in reverse.
    float Acceleration() const { return acceleration; }  ///< m/s^2.
    float Rpm() const { return drivetrain.engine.Rpm(); }
    float PeakPowerRpm() const { return settings.engine.PeakPowerRpm(); }
    float EngineLoad() const { return drivetrain.engine.load; }  ///< 0 to 1.
    float Boost() const { return drivetrain.engine.boost; }      ///< 0 to 1.

    int Gear() const { return drivetrain.gearbox.gear; }  ///< -1 reverse, 0 neutral, 1 first.
    std::string GearName() const { return drivetrain.gearbox.GearName(); }
    bool IsShifting() const { return drivetrain.gearbox.IsShifting(); }
    bool IsClutchSlipping() const { return drivetrain.clutchSlipping; }

    float NitroCharge() const;  ///< Left in the bottle (l).
    bool IsBurningNitro() const { return drivetrain.engine.burningNitro; }

    bool IsTractionControlActive() const { return drivetrain.tractionControlActive; }
    float Wheelspin() const { return wheelspin; }  ///< 0 gripping, to 1 spinning freely.
    float FrontWheelSpeed() const;                 ///< rad/s.
    float RearWheelSpeed() const;                  ///< rad/s.
    float SteeringAngle() const;                   ///< Of the front wheels (radians).
    AxleLoads Loads() const { return suspension.Loads(settings, speed); }
    float WheelLoad() const;  ///< Mean of the four wheels (N).
    /// How far the tail is down and the nose up (m); negative under braking.
    float Squat() const { return suspension.squat; }

    /// Equal for two cars exactly when their runs have been the same.
    std::uint64_t StateHash() const;

private:
    Road FeelRoad(const AxleLoads& loads, float dt) const;
    float BrakeForce(const AxleLoads& loads) const;
    void Move(float dt);

    Settings settings;
    Tyres tyres{settings};
    Drivetrain drivetrain;
    Suspension suspension;
    float speed = 0;
    float acceleration = 0;
    float wheelspin = 0;
};

}  // namespace vehicle
