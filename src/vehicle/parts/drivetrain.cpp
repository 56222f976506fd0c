#include "vehicle/parts/drivetrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vehicle/units.h"

namespace vehicle {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Traction control lets the tyres run this much faster than the road: enough for smoke off the
/// line, and for a car with too much power to pay for it.
constexpr float kAllowedSlipSpeed = 1.9f;  ///< m/s.
constexpr float kOverRevSlipSpeed = 5;     ///< More, from a clutch dropped at the limiter (m/s).
constexpr float kAllowedSlipRatio = 0.16f;
/// How quickly each controller closes the gap to its target (s).
constexpr float kTractionResponse = 0.04f;
constexpr float kSpeedLimitResponse = 0.25f;
constexpr float kGovernorResponse = 0.15f;
/// While the engine is too fast for the clutch it still makes this share of what the clutch passes.
constexpr float kLeastGovernedShare = 0.75f;
constexpr float kMostOverspeed = 1.01f;

/// Pulling away at full throttle, the clutch slips to keep the engine at this share of the limiter.
constexpr float kLaunchHoldShare = 0.58f;
/// In any gear the clutch goes from open to holding over at least this span.
constexpr float kBiteSpanRpm = 400;
constexpr float kLeastBiteThrottle = 0.25f;
/// Share of the clutch's inertia on the gearbox side; the rest is counted with the flywheel.
constexpr float kDrivenPlateShare = 0.1f;

float EngagementSpeed(const Settings& settings)
{
    return std::max(settings.clutch.engagementRpm * kRadiansPerSecondPerRpm,
                    Engine::IdleSpeed(settings.engine));
}

/// The engine speed that the clutch protects by slipping (rad/s).
float HoldSpeed(const Settings& settings, int gear, float throttle)
{
    if (settings.engine.electric) return 0;
    const float least = EngagementSpeed(settings) + kBiteSpanRpm * kRadiansPerSecondPerRpm;
    if (gear > 1) return least;
    const float launch = kLaunchHoldShare * Engine::LimiterSpeed(settings.engine);
    return std::max(least, throttle * launch);
}

/// What the clutch is let pass at this engine speed, as a multiple of the engine's torque.
float Bite(const Settings& settings, float engineSpeed, float holdSpeed)
{
    const float engagement = EngagementSpeed(settings);
    const float travel = std::max(0.f, engineSpeed - engagement) / (holdSpeed - engagement);
    return travel * travel;
}

/// The most drive force that keeps the car within its speed limit (N).
float SpeedLimitCeiling(const Settings& settings, const Road& road)
{
    if (settings.speedLimit <= 0) return kUnlimited;
    const float shortfall = settings.speedLimit / kKmhPerMetrePerSecond - std::abs(road.speed);
    return std::max(0.f, road.resistance + settings.body.Mass() * shortfall / kSpeedLimitResponse);
}

}  // namespace

float Drivetrain::Step(const Settings& settings, Input& input, const Road& road, float dt)
{
    gearbox.Step(settings, input, wheelSpeed, dt);
    const bool changingGear = gearbox.IsShifting() && gearbox.gear != 0;
    const float throttle = input.ignition && !changingGear ? input.throttle : 0;
    engine.Step(settings, throttle, input.boost && input.ignition, dt);

    clutchSlipping = tractionControlActive = false;
    const bool clutchOpen = !settings.clutch.automatic && input.clutch <= 0;
    const bool inGear = settings.transmission.OverallRatio(gearbox.gear) != 0;
    if (changingGear && input.ignition) {
        MatchRevs(settings, dt);
    } else if (!inGear || clutchOpen || !input.ignition) {
        engine.RevFreely(settings, throttle, input.ignition, dt);
    } else {
        return Drive(settings, input, road, dt);
    }
    return TurnWheels(road.wheelInertia, wheelSpeed, settings.wheels.radius, road, dt);
}

void Drivetrain::MatchRevs(const Settings& settings, float dt)
{
    const float shaft = wheelSpeed * settings.transmission.OverallRatio(gearbox.gear);
    const float limiter = Engine::LimiterSpeed(settings.engine);
    const float target = std::max(std::min(shaft, limiter), Engine::IdleSpeed(settings.engine));
    engine.speed = std::lerp(engine.speed, target, std::min(1.f, dt / gearbox.shiftTimeLeft));
    engine.load = 0;
}

/// The most torque at the wheels that keeps their slip within bounds (N m).
float Drivetrain::TractionCeiling(const Settings& settings, const Road& road, float ratio) const
{
    if (!settings.tractionControl) return kUnlimited;
    const float radius = settings.wheels.radius;
    const float direction = std::copysign(1.f, ratio);
    const float slip = direction * (wheelSpeed * radius - road.speed);
    const bool launching = std::abs(road.speed) < kOverRevSlipSpeed;
    const float least = kAllowedSlipSpeed + kOverRevSlipSpeed *
                                                settings.engine.OverRev(engine.Rpm()) *
                                                (launching ? 1 : 0);
    const float allowed = std::max(least, kAllowedSlipRatio * std::abs(road.speed));
    const float spinUp = direction * road.acceleration + (allowed - slip) / kTractionResponse;
    return std::max(0.f, road.contact.limit * radius + road.wheelInertia * spinUp / radius);
}

float Drivetrain::Drive(const Settings& settings, const Input& input, const Road& road, float dt)
{
    const float radius = settings.wheels.radius;
    const float ratio = settings.transmission.OverallRatio(gearbox.gear);
    const float leverage = ratio * road.efficiency;
    const float engineInertia = settings.engine.inertia;
    const float wheelInertia =
        road.wheelInertia + kDrivenPlateShare * settings.clutch.inertia * ratio * leverage;

    // The clutch, the tyres, the speed limiter and the brakes each cap the torque to be passed.
    const float clamping = settings.clutch.slipTorque * engine.PowerMultiplier(settings) *
                           (settings.clutch.automatic ? 1 : input.clutch) * (1 - input.brakes);
    Road geared = road;
    geared.wheelInertia = wheelInertia;
    const float traction = TractionCeiling(settings, geared, ratio) / std::abs(leverage);
    const float limiter = SpeedLimitCeiling(settings, road) * radius / std::abs(leverage);
    const float ceiling = std::min({clamping, traction, limiter});

    // The engine is held back to that ceiling, so that its speed keeps telling the road speed.
    const float fullTorque = engine.FullTorque(settings);
    const float wanted = engine.Torque(settings.engine, fullTorque, input.throttle);
    const float hold = HoldSpeed(settings, gearbox.gear, input.throttle);
    const float catchUp = (std::max(wheelSpeed * ratio, hold) - engine.speed) / kGovernorResponse +
                          road.acceleration * ratio / radius;
    const float governed =
        std::max(kLeastGovernedShare * ceiling, ceiling + engineInertia * catchUp);
    // Nor may one step throw a light engine on spinning tyres far past its limiter.
    const float headroom = kMostOverspeed * Engine::LimiterSpeed(settings.engine) - engine.speed;
    const float absorbed =
        road.contact.limit * radius / std::abs(leverage) + engineInertia * headroom / dt;
    const float torque = std::min({wanted, governed, std::max(0.f, absorbed)});
    tractionControlActive = ceiling == traction && wanted > traction;
    engine.load = fullTorque > 0 ? std::clamp(torque / fullTorque, 0.f, 1.f) : 0;

    float capacity = ceiling;
    if (!settings.engine.electric) {
        const float pull = fullTorque * std::max(input.throttle, kLeastBiteThrottle);
        capacity = std::min(capacity, pull * Bite(settings, engine.speed, hold));
    }

    // Try the clutch locked; if that takes more torque than it can pass, it slips at its capacity.
    const float startSpeed = wheelSpeed;
    const float freeEngineSpeed = engine.speed + torque * dt / engineInertia;
    const float lockedInertia = wheelInertia + engineInertia * ratio * leverage;
    const float lockedSpeed =
        (wheelInertia * startSpeed + engineInertia * leverage * freeEngineSpeed) / lockedInertia;
    float force = TurnWheels(lockedInertia, lockedSpeed, radius, road, dt);
    const float needed = engineInertia * (freeEngineSpeed - wheelSpeed * ratio) / dt;
    const float passed = std::clamp(needed, -capacity, capacity);
    clutchSlipping = passed != needed;
    if (clutchSlipping) {
        const float freeSpeed = startSpeed + passed * leverage * dt / wheelInertia;
        force = TurnWheels(wheelInertia, freeSpeed, radius, road, dt);
    }
    engine.speed =
        std::max(freeEngineSpeed - passed * dt / engineInertia, Engine::IdleSpeed(settings.engine));
    return force;
}

/// Lets the road act on wheels that would otherwise end the step at `freeSpeed`. The force is
/// solved for the end of the step, because a tyre is far too stiff to be integrated explicitly.
float Drivetrain::TurnWheels(float inertia, float freeSpeed, float radius, const Road& road,
                             float dt)
{
    const Contact& contact = road.contact;
    const float slip = freeSpeed * radius - road.speed;
    const float give = dt * radius * radius / inertia;
    const float force = std::clamp(contact.stiffness * slip / (1 + contact.stiffness * give),
                                   -contact.limit, contact.limit);
    wheelSpeed = freeSpeed - force * radius * dt / inertia;
    return force;
}

}  // namespace vehicle
