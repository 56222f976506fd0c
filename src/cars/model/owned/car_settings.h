#pragma once

#include <cstdint>

#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/bought_car.h"
#include "vehicle/settings.h"

/// The one mapping from the game's car records to the settings of the simulation.
namespace core {
enum class FrictionType : std::int32_t;
enum class FuellType : std::int32_t;
}  // namespace core

namespace cars {

/// A model as it leaves the factory: what its template in a scene carries.
vehicle::Settings TemplateSettings(const CarDefinition& model);

/// An owned car as it starts a race, for driving it without a scene.
vehicle::Settings RaceSettings(const CarDefinition& model, const BoughtCar& car,
                               bool player = true);

/// Writes the gear list, differentials, suspension, wheel geometry, aerodynamics and mass. Only a
/// player's car runs on its suspension tune (online, the rival's too, as the rival's own game races
/// it), and only once the suspension is fully upgraded.
void ApplyChassis(vehicle::Settings& settings, const BoughtCar& car, bool player);

/// Writes the engine with its fuel, induction and nitro, the clutch, the final drive and the tyres.
void ApplyPowertrain(vehicle::Settings& settings, const BoughtCar& car);

/// What better fuel adds to an engine's power (kW).
float FuelPowerBonus(core::FuellType fuel);

vehicle::FrictionPreset FrictionPresetOf(core::FrictionType type);

/// The curve of an opponent with `changePowerCurve`: it pulls all the way to the limiter.
vehicle::PowerCurve BoostedPowerCurve();

/// The limit of an opponent with `speedLimiter`: its top gear's speed at the rev limiter (km/h).
float GearedSpeedLimit(const vehicle::Settings& settings);

}  // namespace cars
