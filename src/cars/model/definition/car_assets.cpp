/*
 * Builds asset paths from a model name, engine code or gearbox name and has the engine's asset
 * loader return the object stored there. The Load functions return references, while the search by
 * gearbox name returns a pointer to test for null.
 */
#include "cars/model/definition/car_assets.h"

#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/definition/engine_overview.h"
#include "cars/model/definition/engine_swap.h"
#include "engine/scene/assets.h"

namespace cars {

const CarDefinition& LoadCarDefinition(CarName carName)
{
    return engine::LoadAsset<CarDefinition>(fmt::format("CarSO/{}", carName));
}

const EngineSwap& LoadEngineSwap(CarComponentType engineCode)
{
    return engine::LoadAsset<EngineSwap>(fmt::format("EngineSO/{}", engineCode));
}

const CarOverview& LoadCarOverview()
{
    return engine::LoadAsset<CarOverview>("CarOverview");
}

const EngineOverview& LoadEngineOverview()
{
    return engine::LoadAsset<EngineOverview>("EngineOverview");
}

const GearingProfile* FindGearingProfile(std::string_view gearboxName)
{
    // Without a space, find returns npos and substr keeps the whole name. "6 Speed Gearbox" is cut
    // to "6", which gives the path "Gearbox/6".
    const std::string_view firstWord = gearboxName.substr(0, gearboxName.find(' '));
    return engine::FindAsset<GearingProfile>(fmt::format("Gearbox/{}", firstWord));
}

const GearingProfile& LoadStockGearingProfile(CarName carName)
{
    return engine::LoadAsset<GearingProfile>(fmt::format("Gearbox/Gearbox_{}", carName));
}

std::string CarPicturePath(CarName carName)
{
    return fmt::format("Cars/Picture/{}", carName);
}

}  // namespace cars
