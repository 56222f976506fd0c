/*
 * Directs a filmed scene of two cars from keys and scene operations, by writing the cars' inputs
 * and tuning their settings. Work that lasts longer than a frame runs in routines: PlayDirector
 * delays the timeline, and ReduceSpeedLimit lowers a limit frame by frame. The stop flag links
 * OnUpdate to that second routine, which ends once the flag is set.
 */
#include "tools/scenes/video_manager.h"

#include "cars/scene/trigger_volume.h"
#include "cars/scene/vehicle_controller.h"
#include "engine/host/input.h"
#include "tools/scenes/test_cars.h"

namespace tools {
namespace {

using engine::input::Key;
using engine::input::KeyWentDown;

constexpr float kDirectorDelaySeconds = 0.5f;
constexpr float kFilmedPower = 500;       ///< kW.
constexpr float kFilmedSpeedLimit = 500;  ///< km/h.
constexpr float kSlowestLimit = 5;        ///< km/h.

}  // namespace

REGISTER_COMPONENT(VideoManager);
REGISTER_COMPONENT(VideoStopCars);

void VideoManager::OnUpdate()
{
    if (KeyWentDown(Key::Space)) Throttle();
    if (KeyWentDown(Key::A)) flames.SetActive(true);
    if (KeyWentDown(Key::S)) flames.SetActive(false);
    if (KeyWentDown(Key::Q)) stop = true;
}

void VideoManager::AsignCarSpeeds(cars::VehicleController& car, float speed)
{
    car.Input().shiftInto = 1;
    car.Input().brakes = 0;
    car.Input().throttle = speed;
}

void VideoManager::Throttle()
{
    AsignCarSpeeds(*carOne, 1);
    AsignCarSpeeds(*carTwo, 1);
    StartRoutine(PlayDirector());
}

engine::Routine VideoManager::PlayDirector()
{
    // Waiting here suspends only this routine, so the cars are already pulling away when the
    // timeline starts.
    co_await engine::Seconds(kDirectorDelaySeconds);
    playableDirector.Play();
}

void VideoManager::StartCars()
{
    // Only the second car gets this power; the settings in the loop below go to both.
    carTwo->Tune([](vehicle::Settings& settings) { settings.engine.maxPower = kFilmedPower; });
    for (cars::VehicleController* car : {&*carOne, &*carTwo}) {
        car->Input().brakes = 0;
        car->StartEngine();
        car->Tune([](vehicle::Settings& settings) { settings.speedLimit = kFilmedSpeedLimit; });
        car->Input().throttle = 1;
        car->Input().shiftInto = 1;
    }
}

void VideoManager::LimitCarSpeed()
{
    StartRoutine(ReduceSpeedLimit());
}

engine::Routine VideoManager::ReduceSpeedLimit()
{
    // A car without a limit starts from the speed it has.
    float limit = carOne->Settings().speedLimit;
    // Zero or less means no limit. A car doing 120 km/h then starts from 120, so the limit bites
    // at once instead of jumping to the minimum.
    if (limit <= 0) limit = carOne->SpeedKmh();
    while (!stop) {
        // Scaling by the frame time keeps the rate independent of the frame rate: at 10 km/h a
        // second, a frame of 0.02 s takes off 0.2.
        limit -= speedReduce * engine::time::Delta();
        if (limit <= kSlowestLimit) {
            limit = kSlowestLimit;
            // Ends the loop, but only after the minimum has been applied below.
            stop = true;
        }
        carOne->Tune([=](vehicle::Settings& settings) { settings.speedLimit = limit; });
        co_await engine::NextFrame();
    }
}

void VideoStopCars::OnTriggerEnter(const engine::Object& other)
{
    // The volume is the other object; the car is looked up on this component's own object, and
    // without one nothing happens.
    if (const auto car = Self().GetComponent<cars::VehicleController>()) {
        StopAtStopCars(*car, cars::TriggerVolume::TagOf(other));
    }
}

}  // namespace tools
