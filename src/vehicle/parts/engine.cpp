#include "vehicle/parts/engine.h"

#include <algorithm>
#include <cmath>

#include "vehicle/units.h"

namespace vehicle {
namespace {

/// The rev limiter cuts the fuel for this long, or until the engine has lost this share of speed.
constexpr float kFuelCutSeconds = 0.05f;
constexpr float kFuelCutDrop = 0.02f;
/// Slow enough for a driver to hold a launch window with an on/off pedal.
constexpr float kFreeRiseRpmPerSecond = 3000;
constexpr float kFreeFallRpmPerSecond = 2200;
/// Torque is power over speed, so the curve is never read closer to a standstill than this.
constexpr float kLowestCurveSpeed = 0.02f;
/// Pumping and friction at the limiter, as a share of the torque at full power.
constexpr float kEngineBraking = 0.2f;
/// A turbocharger makes no boost below the first share of the limiter, and all from the second.
constexpr float kBoostThreshold = 0.15f;
constexpr float kFullBoostSpeed = 0.45f;
constexpr float kTimeConstantsToSpool = 3;
constexpr float kSpoolDownSeconds = 0.7f;
constexpr float kSuperchargerBoostAtRest = 0.6f;

}  // namespace

float Engine::Rpm() const
{
    return speed / kRadiansPerSecondPerRpm;
}

float Engine::LimiterSpeed(const EngineSettings& settings)
{
    return settings.revLimiterRpm * kRadiansPerSecondPerRpm;
}

float Engine::IdleSpeed(const EngineSettings& settings)
{
    return settings.electric ? 0 : settings.idleRpm * kRadiansPerSecondPerRpm;
}

void Engine::Step(const Settings& settings, float throttle, bool wantsNitro, float dt)
{
    Spool(settings.engine, throttle, dt);

    burningNitro = wantsNitro && nitroBurnt < settings.nitro.charge;
    if (burningNitro) nitroBurnt += settings.nitro.flow * dt;

    const float limiter = LimiterSpeed(settings.engine);
    fuelCutLeft = speed < (1 - kFuelCutDrop) * limiter ? 0 : std::max(0.f, fuelCutLeft - dt);
    if (fuelCutLeft == 0 && speed >= limiter) {
        fuelCutLeft = settings.engine.electric ? dt : kFuelCutSeconds;
    }
}

void Engine::Spool(const EngineSettings& settings, float throttle, float dt)
{
    const InductionSettings& induction = settings.induction;
    const float share = speed / LimiterSpeed(settings);
    if (!induction.enabled) {
        boost = 0;
    } else if (induction.type == InductionType::Supercharger) {
        boost = throttle * std::lerp(kSuperchargerBoostAtRest, 1.f,
                                     std::min(1.f, share / settings.powerCurve.PeakSpeed()));
    } else {
        const float flow = (share - kBoostThreshold) / (kFullBoostSpeed - kBoostThreshold);
        const float target = throttle * std::clamp(flow, 0.f, 1.f);
        const float lag =
            target > boost ? induction.spoolUpTime / kTimeConstantsToSpool : kSpoolDownSeconds;
        boost += (target - boost) * dt / (lag + dt);
    }
}

float Engine::PowerMultiplier(const Settings& settings) const
{
    const float induction = 1 + (settings.engine.induction.powerGain - 1) * boost;
    return induction * (burningNitro ? settings.nitro.powerCoefficient : 1);
}

float Engine::FullTorque(const Settings& settings) const
{
    const float limiter = LimiterSpeed(settings.engine);
    const float share = std::max(speed / limiter, kLowestCurveSpeed);
    const float watts =
        1000 * settings.engine.maxPower * settings.engine.powerCurve.Evaluate(share);
    return watts * PowerMultiplier(settings) / (share * limiter);
}

float Engine::Torque(const EngineSettings& settings, float fullTorque, float throttle) const
{
    const float limiter = LimiterSpeed(settings);
    const float ratedTorque = 1000 * settings.maxPower / limiter;
    const float braking = kEngineBraking * ratedTorque * speed / limiter;
    if (fuelCutLeft > 0 || throttle <= 0) return -braking;
    if (!settings.electric) return std::lerp(-braking, fullTorque, throttle);

    // A motor's pedal asks for a share of power, which at walking pace is all of its torque.
    const float share = std::max(speed / limiter, kLowestCurveSpeed);
    return std::min(fullTorque, throttle * std::max(fullTorque, ratedTorque / share));
}

void Engine::RevFreely(const Settings& settings, float throttle, bool ignition, float dt)
{
    const float idle = ignition ? IdleSpeed(settings.engine) : 0;
    const float pedal = fuelCutLeft > 0 ? 0 : throttle;
    const float target = std::lerp(idle, LimiterSpeed(settings.engine), pedal);
    const float rise = kFreeRiseRpmPerSecond * kRadiansPerSecondPerRpm * dt;
    const float fall = kFreeFallRpmPerSecond * kRadiansPerSecondPerRpm * dt;
    speed = std::clamp(target, speed - fall, speed + rise);
    load = pedal;
}

}  // namespace vehicle
