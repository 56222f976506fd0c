#include "vehicle/strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vehicle {
namespace {

constexpr float kStagingSeconds = 3.5f;
constexpr float kLongestRunSeconds = 300;
/// A driver who aims at or past the limiter shifts on first touching it.
constexpr float kTouchingLimiterRpm = 10;

constexpr float kBeginnerReactionSeconds = 0.6f;
constexpr float kBeginnerLaunchRpmOffset = -3500;
constexpr float kBeginnerShiftRpmOffset = -1500;

/// Holds the engine at the driver's launch speed in neutral, as during a countdown.
void Stage(Vehicle& car, const Driver& driver, float step)
{
    const EngineSettings& engine = car.GetSettings().engine;
    const float idleRpm = Engine::IdleSpeed(engine) / kRadiansPerSecondPerRpm;
    const float launchRpm = car.PeakPowerRpm() + driver.launchRpmOffset;
    car.input.throttle = (launchRpm - idleRpm) / (engine.revLimiterRpm - idleRpm);
    for (long left = std::lround(kStagingSeconds / step); left > 0; --left) {
        car.Step(step);
    }
}

bool WantsNextGear(const Vehicle& car, const Driver& driver)
{
    if (driver.automatic || car.IsShifting()) return false;
    const Settings& settings = car.GetSettings();
    const float shiftRpm = std::min(car.PeakPowerRpm() + driver.shiftRpmOffset,
                                    settings.engine.revLimiterRpm - kTouchingLimiterRpm);
    // By the wheels and not the tachometer, which reads high while the clutch slips.
    const float wheelSpeed = std::max(car.FrontWheelSpeed(), car.RearWheelSpeed());
    return wheelSpeed * settings.transmission.OverallRatio(car.Gear()) >=
           shiftRpm * kRadiansPerSecondPerRpm;
}

/// The car's place at the end of a step.
struct Sample {
    double time = 0;
    double distance = 0;
    float speed = 0;
};

Split Crossing(const Sample& before, const Sample& after, float distance)
{
    const double share = (distance - before.distance) / (after.distance - before.distance);
    return {static_cast<float>(std::lerp(before.time, after.time, share)),
            std::lerp(before.speed, after.speed, static_cast<float>(share))};
}

}  // namespace

Driver Driver::WithSkill(float skill)
{
    const float clumsiness = 1 - std::clamp(skill, 0.f, 1.f);
    return {.reactionTime = clumsiness * kBeginnerReactionSeconds,
            .launchRpmOffset = clumsiness * kBeginnerLaunchRpmOffset,
            .shiftRpmOffset = clumsiness * kBeginnerShiftRpmOffset};
}

Driver Driver::Opponent(float reactionTime)
{
    constexpr float kPastAnyLimiterRpm = 1e5f;
    return {.reactionTime = reactionTime, .launchRpmOffset = kPastAnyLimiterRpm, .automatic = true};
}

base::Result<TimeSlip> RunStrip(Settings settings, const Driver& driver, const Strip& strip)
{
    settings.transmission.automatic = driver.automatic;
    settings.clutch.automatic = true;
    Vehicle car;
    if (const auto taken = car.Configure(std::move(settings)); !taken)
        return base::Failure{taken.Error()};

    Stage(car, driver, strip.step);
    car.input.throttle = 1;
    car.input.shiftUp = true;

    TimeSlip slip;
    Sample now{.time = driver.reactionTime};
    float clockStart = 0;
    size_t mark = 0;
    while (mark <= static_cast<size_t>(strip.finish)) {
        if (now.time > kLongestRunSeconds) return base::Failure{"the car did not reach the finish"};
        car.input.boost = driver.nitroTime && now.time >= *driver.nitroTime;
        car.Step(strip.step);
        car.input.shiftUp = WantsNextGear(car, driver);

        const Sample before = std::exchange(now, {now.time + strip.step, car.pose.z, car.Speed()});
        if (before.distance < strip.rollout && now.distance >= strip.rollout) {
            clockStart = Crossing(before, now, strip.rollout).time;
        }
        if (now.distance >= kMarkMetres[mark]) {
            slip.splits[mark] = Crossing(before, now, kMarkMetres[mark]);
            slip.splits[mark++].time -= clockStart;
        }
    }
    slip.simulatedSeconds = kStagingSeconds + static_cast<float>(now.time) - driver.reactionTime;
    slip.stateHash = car.StateHash();
    return slip;
}

}  // namespace vehicle
