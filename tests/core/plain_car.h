#pragma once

#include "cars/model/bought_car.h"

namespace tests {

/// The least that counts as a car in a save.
inline cars::BoughtCar PlainCar(float power = 100, cars::CarType carClass = cars::CarType::Class_I)
{
    cars::BoughtCar car{.carClass = carClass, .fuellAmount = cars::kFullTank};
    car.engines = {{.power = power}};
    car.gearbox.gearboxSwaps = {{.gears = {-3, 0, 3.1f}}};
    return car;
}

}  // namespace tests
