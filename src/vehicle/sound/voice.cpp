#include "vehicle/sound/voice.h"

#include <algorithm>
#include <cmath>

#include "vehicle/vehicle.h"

namespace vehicle::sound {

Controls Controls::Of(const Vehicle& car)
{
    // An engine held back by traction control is still heard to strain.
    constexpr float kLeastLoadUnderThrottle = 0.75f;
    // The fuel cut is shorter than a frame, so the limiter is told by the engine's speed.
    constexpr float kLimiterBand = 0.975f;

    const bool onGas = car.input.throttle > 0 && car.input.brakes == 0 && !car.IsShifting();
    const bool revvingAtRest = car.input.throttle > 0 && car.Gear() == 0;
    const float pedal = onGas || revvingAtRest ? car.input.throttle : 0;
    const float limiter = car.GetSettings().engine.revLimiterRpm;
    return {.rpm = car.Rpm(),
            .maxRpm = limiter,
            .load = pedal > 0 ? std::max(car.EngineLoad(), kLeastLoadUnderThrottle * pedal) : 0,
            .speed = std::abs(car.Speed()),
            .boost = car.Boost(),
            .wheelspin = car.Wheelspin(),
            .running = car.input.ignition,
            .shifting = car.IsShifting(),
            .reversing = car.Gear() < 0,
            .onLimiter = pedal > 0 && car.Rpm() > kLimiterBand * limiter,
            .nitro = car.IsBurningNitro()};
}

}  // namespace vehicle::sound
