#pragma once

#include <string>
#include <vector>

#include "cars/model/values/get_car_values.h"

namespace cars {
struct BoughtCar;
struct CarDefinition;
}  // namespace cars
namespace vehicle {
struct Settings;
}

namespace garage {

/// What the dealer says of a model and the garage of an owned car, in the player's units. A type
/// that neither shows gives an empty row.

/// The power is without forced induction, and the VIN is a fresh one at every call.
cars::DisplayedValue ValueOf(const cars::CarDefinition& model, cars::ValueType type);
cars::DisplayedValue ValueOf(const cars::BoughtCar& car, cars::ValueType type);

/// The best run over a distance; of an owned car also its counts of races.
cars::LabelledText PerformanceOf(const cars::CarDefinition& model, cars::ValueType type);
cars::LabelledText PerformanceOf(const cars::BoughtCar& car, cars::ValueType type);

/// "D1: 17.5 m/s [63.0 km/h | 39.2 mph]" for each gear at the rev limiter, reverse first.
std::vector<std::string> TopSpeedsByGear(const vehicle::Settings& settings);

}  // namespace garage
