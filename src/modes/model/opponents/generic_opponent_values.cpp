/*
 * Builds the car on first access, then keeps it for later reads and later copies.
 */
#include "modes/model/opponents/generic_opponent_values.h"

#include "cars/model/owned/bought_car.h"

namespace modes {

const cars::BoughtCar& LazyCar::operator*() const
{
    if (!car) car = std::make_shared<const cars::BoughtCar>(build());
    return *car;
}

}  // namespace modes
