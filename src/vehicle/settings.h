#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "vehicle/power_curve.h"

namespace vehicle {

enum class InductionType { Turbocharger, Supercharger };

/// A compressor that multiplies the engine's power.
struct InductionSettings {
    bool enabled = false;
    InductionType type = InductionType::Turbocharger;
    float powerGain = 1.3f;    ///< Power multiplier at full boost.
    float spoolUpTime = 0.5f;  ///< For a turbocharger to reach full boost (s); 0 is instant.
};

/// A combustion engine or an electric motor.
struct EngineSettings {
    bool electric = false;
    float maxPower = 150;  ///< At the crank, without induction and nitro (kW).
    PowerCurve powerCurve = PowerCurve::Petrol();
    float revLimiterRpm = 7000;
    float idleRpm = 950;    ///< An electric motor ignores it and idles at rest.
    float inertia = 0.25f;  ///< kg m^2.
    InductionSettings induction;

    float PeakPowerRpm() const { return powerCurve.PeakSpeed() * revLimiterRpm; }
    /// How badly `rpm` overshoots the power peak: 0 up to just past the peak, 1 at the limiter.
    float OverRev(float rpm) const;
};

/// A bottle that multiplies the engine's power while it lasts.
struct NitroSettings {
    float capacity = 0;          ///< Size of the bottle (l). It does not limit the charge.
    float charge = 0;            ///< In the bottle before the run (l).
    float flow = 0.1f;           ///< l/s.
    float powerCoefficient = 1;  ///< Power multiplier while it burns.
};

/// Fixed properties of a clutch.
struct ClutchSettings {
    /// Most torque passed before it slips (N m). Boost and nitro raise the clamping force in step
    /// with the power that they add, so this is rated against the unassisted engine.
    float slipTorque = 500;
    float inertia = 0.2f;        ///< Of the driven plate and the gearbox's shafts (kg m^2).
    float engagementRpm = 1200;  ///< Below it the clutch is open, so the engine never stalls.
    bool automatic = true;       ///< When false, the driver's clutch input applies as well.
};

/// A gearbox and its final drive.
struct TransmissionSettings {
    /// Reverse (negative), neutral (never used), then the forward gears: gear n is at n + 1.
    std::vector<float> gears{-3.2f, 0, 3.3f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};
    float finalDrive = 4;
    float shiftDuration = 0.3f;    ///< Without drive between two forward gears (s).
    float lateShiftDelay = 0.25f;  ///< Added to a usual shift made by hand at the limiter (s).
    float upshiftRpm = 6750;       ///< Where an automatic changes up.
    bool automatic = false;        ///< An automatic leaves neutral only when asked to.
    bool sequential = true;        ///< When false, an automatic may skip gears on the way down.
    float efficiency = 0.9f;       ///< Share of the crank's power that reaches one driven axle.

    int TopGear() const { return static_cast<int>(gears.size()) - 2; }
    /// Turns of the engine for one of the wheels; 0 in neutral, negative in reverse.
    float OverallRatio(int gear) const { return gear == 0 ? 0 : gears[gear + 1] * finalDrive; }
};

enum class DifferentialType { Open, LimitedSlip };

/// How well an axle moves torque from its lighter wheel to the one with grip.
struct DifferentialSettings {
    DifferentialType type = DifferentialType::Open;
    float stiffness = 0.1f;   ///< Locking by preload alone, 0 to 1.
    float slipTorque = 1000;  ///< Most torque moved across the axle (N m).
    float powerRamp = 1;      ///< Further locking under power, 0 to 1.
    float coastRamp = 0.5f;   ///< Locking off power, 0 to 1; no effect in a straight line.
};

/// What a tyre does along one direction.
struct FrictionSettings {
    float stiffness = 1;  ///< How much slip costs: 1 for a street tyre, 0.01 for the best.
    float grip = 1;       ///< Multiplier of a street tyre's grip.
};

/// The surface under a tyre. It scales the tyre's own friction and never replaces it.
struct FrictionPreset {
    float grip = 1;
    float slipLoss = 1;
};

constexpr FrictionPreset kStreetFriction{};
constexpr FrictionPreset kAiFriction{.grip = 1, .slipLoss = 0.6f};
constexpr FrictionPreset kTrackFriction{.grip = 1.15f, .slipLoss = 0.8f};

/// Each of the four wheels with its tyre.
struct WheelSettings {
    float radius = 0.33f;  ///< m.
    float width = 0.225f;  ///< m.
    float mass = 20;       ///< Gives the wheel its inertia; the base mass includes it (kg).
    FrictionSettings forward;
    FrictionSettings side;  ///< Limits cornering.
    FrictionPreset preset;
    float camber = 0;                  ///< Degrees; costs forward grip.
    float toe = 0;                     ///< Degrees; scrubs off speed.
    float caster = 0;                  ///< Degrees; leans a steered wheel in the picture.
    float rimOffset = 0;               ///< Outward from the body, for the picture (m).
    float frictionCircleShape = 1.5f;  ///< Kept for the set-up; no effect in a straight line.
    float maxLoad = 0;                 ///< Kept for the set-up; never limits a wheel (N).
};

/// The spring and damper at each corner.
struct SuspensionSettings {
    float springForce = 30000;           ///< At full compression (N).
    float springLength = 0.25f;          ///< Full travel (m).
    float bumpRate = 3500;               ///< N s/m.
    float reboundRate = 4000;            ///< N s/m.
    float antiSquat = 0;                 ///< Share of weight transfer carried by the links, 0 to 1.
    float antiRollBarForce = 0;          ///< Keeps an axle's wheels evenly loaded (N).
    float forceApplicationDistance = 0;  ///< Raises the roll centre, to the same end; 0 to 1.
};

/// Drag and downforce.
struct AerodynamicsSettings {
    static constexpr float kDownforceSpeed = 83.3f;  ///< m/s.

    float frontalArea = 2.1f;  ///< m^2.
    float frontalDrag = 0.32f;
    float sideDrag = 1;                ///< No effect while the car goes where it points.
    std::array<float, 2> downforce{};  ///< On the front and rear axle at kDownforceSpeed (N).
    bool simulateDownforce = true;
};

/// Mass and size. Positions are from the ground midway between the axles; z points ahead.
struct BodySettings {
    float baseMass = 1300;            ///< Without the driver (kg).
    float driverMass = 75;            ///< kg.
    float wheelbase = 2.6f;           ///< m.
    float length = 4.4f;              ///< m.
    float width = 1.8f;               ///< m.
    float centreOfMassHeight = 0.5f;  ///< m.
    float centreOfMassZ = 0;          ///< m.

    float Mass() const { return baseMass + driverMass; }
    /// Moves the centre of mass so that `share` of the weight rests on the rear axle.
    void SetRearWeightShare(float share) { centreOfMassZ = (0.5f - share) * wheelbase; }
};

constexpr float kFrontWheelDrive = 0;
constexpr float kAllWheelDrive = 0.5f;
constexpr float kRearWheelDrive = 1;

/// Everything that describes a car. The defaults are an ordinary rear-drive saloon.
struct Settings {
    EngineSettings engine;
    NitroSettings nitro;
    ClutchSettings clutch;
    TransmissionSettings transmission;
    DifferentialSettings frontDifferential;
    DifferentialSettings rearDifferential;
    /// Of the centre differential: 0 front, 1 rear; anything between ties both axles together.
    float torqueBias = kRearWheelDrive;
    WheelSettings wheels;
    SuspensionSettings suspension;
    AerodynamicsSettings aerodynamics;
    BodySettings body;
    float brakeTorque = 5000;  ///< Of all four brakes (N m).
    bool tractionControl = true;
    float speedLimit = 0;  ///< km/h; 0 means none.

    /// Road speed at the rev limiter in a forward gear (m/s).
    float TopSpeedInGear(int gear) const;
};

/// Names the first setting that the simulation cannot work with, if there is one.
std::optional<std::string> FindFault(const Settings& settings);

}  // namespace vehicle
