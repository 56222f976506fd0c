#include "vehicle/parts/tyres.h"

#include <algorithm>
#include <cmath>

namespace vehicle {
namespace {

constexpr float kStreetTyreFriction = 1.12f;
/// Rubber grips less the harder it is pressed. The reference is the car mass (kg) for each metre
/// of one tyre's width at which a tyre has its nominal friction.
constexpr float kReferenceMassPerWidth = 6000;
constexpr float kLoadSensitivity = 0.12f;
constexpr float kGripLostAtFullCamber = 0.12f;
constexpr float kFullAlignmentDegrees = 10;
constexpr float kRollingResistance = 0.012f;
constexpr float kScrubAtFullToe = 0.012f;
/// A wheel's inertia as a share of that of a ring of its mass and radius.
constexpr float kWheelInertiaShare = 0.5f;

/// Slip at peak grip, and grip lost beyond it, from the best tyre to a street tyre.
constexpr float kLeastBestSlip = 0.05f;
constexpr float kMostBestSlip = 0.1f;
constexpr float kLeastSlidingLoss = 0.08f;
constexpr float kMostSlidingLoss = 0.25f;
/// Slip is a share of road speed, which near a standstill is taken to be this (m/s).
constexpr float kLeastSlipSpeed = 5;
/// Slip ratio past the peak at which half of the sliding loss is felt.
constexpr float kHalfLossSlip = 0.4f;

/// Drive torque lifts one wheel of an axle; an open differential wastes this share of the grip.
constexpr float kOpenAxleLoss = 0.07f;
constexpr float kStiffestAntiRollBar = 10000;  ///< N.
constexpr float kFullLockTorque = 1000;        ///< N m.
constexpr float kPowerRampLocking = 0.7f;

float Unit(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

float AlignmentError(float degrees)
{
    return Unit(degrees * degrees / (kFullAlignmentDegrees * kFullAlignmentDegrees));
}

float PeakFriction(const Settings& car)
{
    const float massPerWidth = car.body.Mass() / car.wheels.width;
    return kStreetTyreFriction * car.wheels.forward.grip * car.wheels.preset.grip *
           std::pow(kReferenceMassPerWidth / massPerWidth, kLoadSensitivity) *
           (1 - kGripLostAtFullCamber * AlignmentError(car.wheels.camber));
}

float Locking(const DifferentialSettings& differential)
{
    if (differential.type == DifferentialType::Open) return 0;
    return std::lerp(kPowerRampLocking * Unit(differential.powerRamp), 1.f,
                     Unit(differential.stiffness)) *
           Unit(differential.slipTorque / kFullLockTorque);
}

float UsableGrip(const DifferentialSettings& differential, const SuspensionSettings& suspension)
{
    const float rollStiffness = Unit(std::max(suspension.antiRollBarForce / kStiffestAntiRollBar,
                                              suspension.forceApplicationDistance));
    return 1 - kOpenAxleLoss * (1 - rollStiffness / 2) * (1 - Locking(differential));
}

}  // namespace

Tyres::Tyres(const Settings& car) : friction(PeakFriction(car))
{
    const WheelSettings& wheel = car.wheels;
    const bool frontDriven = car.torqueBias < kRearWheelDrive;
    const bool rearDriven = car.torqueBias > kFrontWheelDrive;
    frontGrip = frontDriven ? friction * UsableGrip(car.frontDifferential, car.suspension) : 0;
    rearGrip = rearDriven ? friction * UsableGrip(car.rearDifferential, car.suspension) : 0;

    const float softness = Unit(wheel.forward.stiffness);
    bestSlipRatio = std::lerp(kLeastBestSlip, kMostBestSlip, softness);
    slidingLoss =
        Unit(std::lerp(kLeastSlidingLoss, kMostSlidingLoss, softness) * wheel.preset.slipLoss);
    axleInertia = 2 * kWheelInertiaShare * wheel.mass * wheel.radius * wheel.radius;
    rollingResistance = kRollingResistance + kScrubAtFullToe * AlignmentError(wheel.toe);
}

Contact Tyres::Touch(const AxleLoads& loads, float roadSpeed, float slip) const
{
    const float peak = frontGrip * loads.front + rearGrip * loads.rear;
    const float reference = std::max(std::abs(roadSpeed), kLeastSlipSpeed);
    const float excess = std::max(0.f, std::abs(slip) / reference - bestSlipRatio);
    const float wheelspin = excess / (excess + kHalfLossSlip);
    return {.stiffness = peak / (bestSlipRatio * reference),
            .limit = peak * (1 - slidingLoss * wheelspin),
            .wheelspin = wheelspin};
}

}  // namespace vehicle
