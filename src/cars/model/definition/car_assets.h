#pragma once

#include <string>
#include <string_view>

#include "cars/model/types/car_component_type.h"
#include "cars/model/types/car_name.h"

// The data assets of the car model. Each is made on first use and lives as long as the process.
// Asking for a model or an engine that does not exist throws base::ContentError.

namespace cars {

struct CarDefinition;
struct CarOverview;
struct EngineOverview;
struct EngineSwap;
struct GearingProfile;

/// "CarSO/{CarName}".
const CarDefinition& LoadCarDefinition(CarName carName);
/// "EngineSO/{engine code}".
const EngineSwap& LoadEngineSwap(CarComponentType engineCode);
/// "CarOverview".
const CarOverview& LoadCarOverview();
/// "EngineOverview".
const EngineOverview& LoadEngineOverview();

/// "Gearbox/{n}" for a gear set named "{n} Speed Gearbox"; null when there is none.
const GearingProfile* FindGearingProfile(std::string_view gearboxName);
/// "Gearbox/Gearbox_{CarName}": the model's stock gears.
const GearingProfile& LoadStockGearingProfile(CarName carName);

/// The resource path of a model's picture.
std::string CarPicturePath(CarName carName);

}  // namespace cars
