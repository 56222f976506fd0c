/*
 * Drives test cars by writing their inputs directly, one function to set a car rolling and one to
 * brake it.
 */
#include "tools/scenes/test_cars.h"

#include "cars/scene/vehicle_controller.h"

namespace tools {
namespace {

constexpr float kLaunchThrottle = 0.25f;

}  // namespace

void LaunchTestCar(cars::VehicleController& car)
{
    car.Tune([](vehicle::Settings& settings) {
        settings.transmission.automatic = false;
        settings.clutch.automatic = true;
    });
    car.StartEngine();
    car.Input().brakes = 0;
    car.Input().throttle = kLaunchThrottle;
    // Automatic shifting was turned off above, so the gear has to be requested.
    car.Input().shiftUp = true;
}

void StopAtStopCars(cars::VehicleController& car, std::string_view tag)
{
    if (tag != "StopCars") return;
    car.Input().throttle = 0;
    car.Input().brakes = 1;
}

}  // namespace tools
