/*
 * Puts one car through the phases of a race by changing its vehicle settings and input, and stores
 * the marks that it reaches. MoveCar sets it creeping, CarHasArrivedAtFinish holds it on the
 * brakes, and Launch lets go of them and asks for a gear at full throttle. Most marks come as a
 * value with a flag, and RaceController tests the flags so that a mark is not taken again on a
 * later frame. Inputs go into a record keyed by time.
 */
#include "race/control/race_competitor.h"

#include "cars/design/car_design_renderer.h"
#include "cars/model/values/car_value.h"
#include "cars/scene/sound/car_sound.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/player_settings.h"
#include "core/player/player_manager.h"

namespace race {
namespace {

constexpr float kRollInKmh = 5;
constexpr float kRollInThrottle = 0.25f;
constexpr float kElectricRollInThrottle = 0.075f;

/// A motor pulls from rest, so only a heavy car needs an engine's power to creep.
float RollInKilowatts(const vehicle::Settings& settings)
{
    // A mass on the boundary belongs to the heavier class: an electric car of 2400 gets 75, one of
    // 2500 gets 150 and one of 3000 gets 300, as does a car without an electric motor at whatever
    // mass.
    if (!settings.engine.electric || settings.body.baseMass >= 3000) return 300;
    return settings.body.baseMass >= 2500 ? 150 : 75;
}

void ApplyRollIn(vehicle::Settings& settings)
{
    // Forward and side grip are made equal for all cars, so tyres do not make one roll in
    // differently from another.
    settings.wheels.forward = settings.wheels.side = {.stiffness = 1, .grip = 1};
    settings.speedLimit = kRollInKmh;
    settings.engine.maxPower = RollInKilowatts(settings);
    settings.engine.revLimiterRpm = 6250;
    settings.engine.idleRpm = 950;
    settings.engine.inertia = 0.6f;
    settings.clutch = {.slipTorque = 500, .inertia = 0.25f, .engagementRpm = 1200};
    settings.transmission.upshiftRpm = 6000;
    settings.transmission.gears.at(1) = 3.5f;
    settings.transmission.finalDrive = 4;
}

}  // namespace

void RaceCompetitor::MoveCar()
{
    // Read before Tune is called and captured by value, so the limit is twice the load of the car
    // as it stood before these settings.
    const float wheelLoad = vehicleController->Simulation().WheelLoad();
    vehicleController->Tune([wheelLoad](vehicle::Settings& settings) {
        ApplyRollIn(settings);
        settings.wheels.maxLoad = 2 * wheelLoad;
    });
    vehicle::Input& input = vehicleController->Input();
    input.throttle =
        vehicleController->Settings().engine.electric ? kElectricRollInThrottle : kRollInThrottle;
    input.shiftUp = true;
}

void RaceCompetitor::CarHasArrivedAtFinish()
{
    vehicle::Input& input = vehicleController->Input();
    input.brakes = 1;
    input.throttle = 0;
    input.shiftInto = 0;
    vehicleController->Tune([](vehicle::Settings& settings) {
        settings.speedLimit = 0;
        settings.transmission.automatic = false;
    });
    // Read by RaceController::CanSwitchToWaithToCountDownState: until both cars have this flag, a
    // race with an opponent cannot go on to the countdown.
    arrivedAtFinish = true;
}

void RaceCompetitor::Launch()
{
    // Undoes the hold from CarHasArrivedAtFinish, which left the brakes at 1 and the throttle at
    // 0.
    vehicle::Input& input = vehicleController->Input();
    input.brakes = 0;
    input.clutch = 1;
    input.throttle = 1;
    input.shiftUp = true;
    vehicleController->Tune([](vehicle::Settings& settings) {
        settings.clutch.automatic = true;
        settings.transmission.sequential = true;
    });
}

void RaceCompetitor::ShowNOSEffect(bool action) const
{
    // Below Medium neither object is touched, whether the effect is being turned on or off.
    if (core::Player().GetProfile().settings.quality < core::QualityType::Medium) return;
    carDesignRenderer->nosParticleObject.SetActive(action);
    carDesignRenderer->lightTrailObject.SetActive(action);
}

void RaceCompetitor::SetSoundOn(bool on) const
{
    if (carSound) carSound->StopPlaySoundOnFreeze(on);
}

void RaceCompetitor::CollectTime100(float time)
{
    // RaceController later subtracts this value to get the time from 100 to 200, so it has to be
    // the race clock and not a duration.
    timeTo100 = time;
    collectTime100 = true;
}

void RaceCompetitor::CollectTime100To200(float time)
{
    time100To200 = time;
    collectTime200 = true;
}

void RaceCompetitor::CollectPerformance(cars::CarPerformanceType type, float time, float speed)
{
    using enum cars::CarPerformanceType;
    const auto take = [time](float& mark, bool& taken) {
        mark = time;
        taken = true;
    };
    // Times are stored as they are given, so for a band such as 80 to 160 the caller passes the
    // difference and not the clock. The 60 ft mark has no flag, and a second report would
    // overwrite it.
    switch (type) {
        case Ft_60:
            time60ft = time;
            speed60ft = speed;
            return;
        case Finish:
            speedFinish = speed;
            return take(finishTime, finishRace);
        case Time0To100:
            return CollectTime100(time);
        case Time0To200:
            return take(timeTo200, collectTime0To200);
        case Time80To160:
            return take(time80To160, collectTime160);
        case Time100To200:
            return CollectTime100To200(time);
        default:
            return;
    }
}

void RaceCompetitor::AdRecordData(float time, const RecordButtonData& input)
{
    // The pedal is timed from the countdown and shifts from green, so their keys meet by chance.
    const float key = cars::RoundToHundredths(time);
    // A pedal press at 1.229 and a shift at 1.234 both get the key 1.23. try_emplace leaves an
    // existing entry alone, so the press has to be erased before the shift can be stored; a second
    // shift with that key is dropped.
    const RecordButtonData* earlier = base::Find(recordRun, key);
    if (earlier && earlier->recordType == RecordType::Acceleration &&
        input.recordType == RecordType::GearShift) {
        recordRun.erase(key);
    }
    recordRun.try_emplace(key, input);
}

}  // namespace race
