#include "vehicle/parts/suspension.h"

#include <algorithm>

#include "vehicle/units.h"

namespace vehicle {
namespace {

/// The body's pitch inertia as a mass over one axle, by share of the whole.
constexpr float kPitchingMassShare = 0.4f;
/// Springs are progressive: around ride height they have this share of their mean rate.
constexpr float kRideRateShare = 0.3f;
/// However the centre of mass is placed, each axle carries this share of a standing car.
constexpr float kLeastAxleShare = 0.25f;

AxleLoads StandingLoads(const BodySettings& body)
{
    const float weight = body.Mass() * kGravity;
    const float rearShare = std::clamp(0.5f - body.centreOfMassZ / body.wheelbase, kLeastAxleShare,
                                       1 - kLeastAxleShare);
    return {weight * (1 - rearShare), weight * rearShare};
}

}  // namespace

void Suspension::Step(const Settings& settings, float acceleration, float dt)
{
    const BodySettings& body = settings.body;
    const SuspensionSettings& corner = settings.suspension;
    const AxleLoads standing = StandingLoads(body);
    const float demand =
        std::clamp(body.Mass() * acceleration * body.centreOfMassHeight / body.wheelbase,
                   -standing.rear, standing.front);
    const float throughLinks = demand * std::clamp(corner.antiSquat, 0.f, 1.f);

    // Implicit Euler, which stays stable however stiff the springs are.
    const float mass = body.Mass() * kPitchingMassShare;
    const float rate = 2 * kRideRateShare * corner.springForce / corner.springLength;
    const float damping = corner.bumpRate + corner.reboundRate;
    squatRate = (mass * squatRate + dt * (demand - throughLinks - rate * squat)) /
                (mass + dt * (damping + dt * rate));
    squat += squatRate * dt;
    transfer = std::clamp(throughLinks + rate * squat + damping * squatRate, -standing.rear,
                          standing.front);
}

AxleLoads Suspension::Loads(const Settings& settings, float speed) const
{
    const AerodynamicsSettings& air = settings.aerodynamics;
    const float share = air.simulateDownforce ? speed / AerodynamicsSettings::kDownforceSpeed : 0;
    const AxleLoads standing = StandingLoads(settings.body);
    return {std::max(0.f, standing.front - transfer) + air.downforce[0] * share * share,
            std::max(0.f, standing.rear + transfer) + air.downforce[1] * share * share};
}

}  // namespace vehicle
