#pragma once

#include <string_view>

namespace cars {
class VehicleController;
}

/// Components of the scenes in which the makers film trailers and try ideas. No game screen
/// reaches them; each is a scene of its own (docs/developer-scenes.md).
namespace tools {

/// Off the line gently, in first gear of a manual gearbox whose clutch works itself.
void LaunchTestCar(cars::VehicleController& car);

/// Off the throttle and on the brakes, when the car reaches a volume tagged "StopCars".
void StopAtStopCars(cars::VehicleController& car, std::string_view tag);

}  // namespace tools
