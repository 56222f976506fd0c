#pragma once

#include "base/result.h"

namespace cars {

struct BoughtCar;

/// Whether a car that came from outside, such as another player's, can be shown and raced: every
/// index and lookup of the record leads somewhere, and its values are finite, and the simulation
/// takes them.
base::Result<> ValidateCar(const BoughtCar& car);

}  // namespace cars
