#pragma once

#include <array>

#include "base/enum_names.h"

namespace cars {

/// The ten classes, and the categories of the catalogue. `Jdm` and `JDM` are distinct.
NAMED_ENUM(CarType, Diesel, Jdm, SuperCar, Class_F, Class_A, Electric, Class_I, Class_H, Class_G,
           Class_E, Class_D, Class_C, Class_B, Class_X, Legendary, Tutorial, Any, Hatchback, Sedan,
           SUV, HyperCar, JDM, MuscleCar, ClassicCar, SportCar, Avant, DragCar);

/// The classes from the weakest to the strongest.
inline constexpr std::array kCarClasses{
    CarType::Class_I, CarType::Class_H, CarType::Class_G, CarType::Class_F, CarType::Class_E,
    CarType::Class_D, CarType::Class_C, CarType::Class_B, CarType::Class_A, CarType::Class_X};

NAMED_ENUM(CarCountry, France, Germany, Japan, Romania, Russia, UnitedKingdom, USA, Italy, Sweden,
           WestGermany);

}  // namespace cars
