#pragma once

#include "cars/model/owned/prepared_car.h"

namespace tests {

/// A stock car without forced induction, so that its power is exactly the given one.
inline cars::BoughtCar PlainCar(float power = 100, cars::CarType carClass = cars::CarType::Class_I)
{
    cars::BoughtCar car = cars::PrepareCar(cars::CarName::M_MX5o, {});
    car.carClass = carClass;
    car.GetEngine().power = power;
    return car;
}

}  // namespace tests
