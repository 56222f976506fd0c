/*
 * Drives a car down a strip in fixed steps and times it at each mark. Stage settles the engine in
 * neutral, Launch requests first gear, and each Step then moves the car, decides the next upshift
 * and looks for a crossed mark; they must be called in that order. The clock begins at the
 * driver's reaction time, since the wait before the launch is counted but not simulated. RunStrip
 * does all this with a car of its own.
 */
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

bool WantsNextGear(const Vehicle& car, const Driver& driver)
{
    if (driver.automatic || car.IsShifting()) return false;
    const Settings& settings = car.GetSettings();
    // With peak power at 6800 rpm and the limiter at 6700, the target becomes 6690; one above the
    // limiter might never be reached.
    const float shiftRpm = std::min(car.PeakPowerRpm() + driver.shiftRpmOffset,
                                    settings.engine.revLimiterRpm - kTouchingLimiterRpm);
    // By the wheels and not the tachometer, which reads high while the clutch slips.
    const float wheelSpeed = std::max(car.FrontWheelSpeed(), car.RearWheelSpeed());
    return wheelSpeed * settings.transmission.OverallRatio(car.Gear()) >=
           shiftRpm * kRadiansPerSecondPerRpm;
}

template <class Sample>
Split Crossing(const Sample& before, const Sample& after, float distance)
{
    // Needs two different distances around the mark. From 10.0 m at 1.00 s to 10.4 m at 1.01 s, a
    // mark at 10.1 m has a share of 0.25 and a time of 1.0025 s.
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
    // The shift offset is left alone, because WantsNextGear never asks an automatic to shift.
    return {.reactionTime = reactionTime, .launchRpmOffset = kPastAnyLimiterRpm, .automatic = true};
}

// Keeps a reference to the car, which must outlive the run, and takes its present pose as the
// origin of all distances.
StripRun::StripRun(Vehicle& car, const Driver& driver, const Strip& strip)
    : car(car), driver(driver), strip(strip), start(car.pose), now{.time = driver.reactionTime}
{
}

void StripRun::Stage()
{
    const EngineSettings& engine = car.GetSettings().engine;
    const float idleRpm = Engine::IdleSpeed(engine) / kRadiansPerSecondPerRpm;
    const float launchRpm = car.PeakPowerRpm() + driver.launchRpmOffset;
    // The launch speed's place between idle and limiter: with 1000 and 7000 rpm, a launch at 5500
    // gives 0.75.
    car.input.throttle = (launchRpm - idleRpm) / (engine.revLimiterRpm - idleRpm);
    for (long left = std::lround(kStagingSeconds / strip.step); left > 0; --left) {
        car.Step(strip.step);
    }
}

void StripRun::Launch()
{
    car.input.throttle = 1;
    // This request lasts for the first Step, which replaces it with the driver's own choice after
    // moving the car.
    car.input.shiftUp = true;
}

double StripRun::Distance() const
{
    // Exactly the z of the pose for a car that starts at the origin facing +z.
    return (car.pose.x - start.x) * std::sin(start.heading) +
           (car.pose.z - start.z) * std::cos(start.heading);
}

base::Result<> StripRun::Step()
{
    if (Finished()) return {};
    if (now.time > kLongestRunSeconds) return base::Failure{"the car did not reach the finish"};
    // Compared with the unadjusted clock, so a rollout does not delay the nitro.
    car.input.boost = driver.nitroTime && now.time >= *driver.nitroTime;
    car.Step(strip.step);
    car.input.shiftUp = WantsNextGear(car, driver);

    const Sample before = std::exchange(now, {now.time + strip.step, Distance(), car.Speed()});
    // Must come before the marks, whose times subtract clockStart. Only the splits are shifted;
    // now.time runs on.
    if (before.distance < strip.rollout && now.distance >= strip.rollout) {
        clockStart = Crossing(before, now, strip.rollout).time;
    }
    if (now.distance >= kMarkMetres[nextMark]) {
        slip.splits[nextMark] = Crossing(before, now, kMarkMetres[nextMark]);
        slip.splits[nextMark++].time -= clockStart;
    }
    if (Finished()) {
        // The reaction time is taken out again: a clock of 12.5 s after a reaction of 0.5 s gives
        // 3.5 + 12 = 15.5 s.
        slip.simulatedSeconds =
            kStagingSeconds + static_cast<float>(now.time) - driver.reactionTime;
        slip.stateHash = car.StateHash();
    }
    return {};
}

void PrepareForStrip(Settings& settings, const Driver& driver)
{
    settings.transmission.automatic = driver.automatic;
    settings.clutch.automatic = true;
}

base::Result<TimeSlip> RunStrip(Settings settings, const Driver& driver, const Strip& strip)
{
    // Must precede Configure, which takes the settings over.
    PrepareForStrip(settings, driver);
    Vehicle car;
    if (const auto taken = car.Configure(std::move(settings)); !taken)
        return base::Failure{taken.Error()};

    StripRun run(car, driver, strip);
    run.Stage();
    run.Launch();
    while (!run.Finished()) {
        if (const auto stepped = run.Step(); !stepped) return base::Failure{stepped.Error()};
    }
    return run.Slip();
}

}  // namespace vehicle
