// Answers for the car model's data assets. The tables are read and checked at the first request,
// and each model or engine is expanded only when it is asked for.

#include "cars/model/definition/car_assets.h"
#include "engine/scene/assets.h"
#include "forge/definitions/cars/engine_expansion.h"
#include "forge/definitions/cars/model_expansion.h"

namespace forge {
namespace {

// The local static is built on the first call and kept until the program ends. If its constructor
// throws on a bad table, nothing is kept and the next call reads the files again.
const CarTables& Tables()
{
    static const CarTables tables;
    return tables;
}

const ReferenceTimes& Times()
{
    static const ReferenceTimes times = ReadReferenceTimes(LoadCarTable(kReferenceTimesFile));
    return times;
}

// An unknown name gives nullopt, while a mistake in the tables throws. The lookup in models cannot
// miss, because RequireEveryModel has checked that each CarName has a row.
std::optional<cars::CarDefinition> ProvideModel(std::string_view name)
{
    const auto model = base::EnumFromName<cars::CarName>(name);
    if (!model) return std::nullopt;
    return ExpandModel(Tables().models.at(*model), Times().at(*model), Tables());
}

std::optional<cars::EngineSwap> ProvideEngine(std::string_view name)
{
    const auto code = base::EnumFromName<cars::CarComponentType>(name);
    // Any component type parses as a name here, but ExpandEngine looks its code up with at(),
    // which throws for a type that has no row in engines.
    if (!code || !cars::IsEngineCode(*code)) return std::nullopt;
    return ExpandEngine(*code, Tables());
}

std::optional<cars::GearingProfile> ProvideStockGears(std::string_view name)
{
    const auto model = base::EnumFromName<cars::CarName>(name);
    if (!model) return std::nullopt;
    // Index 0 is the stock set, the single one that FillDrivetrain puts into the list, already
    // stretched to the model's top speed.
    return cars::GearingProfile{cars::LoadCarDefinition(*model).gearboxSwaps.at(0).gears};
}

std::optional<cars::GearingProfile> ProvideShopGears(std::string_view count)
{
    // Text that is no number becomes 0. No set has that key, since ReadGearSet accepts 1 to 9
    // gears, so the answer is nullopt.
    const GearSetRow* set =
        base::Find(Tables().gearSets, base::ParseNumber<int>(count).value_or(0));
    return set ? std::optional(set->profile) : std::nullopt;
}

std::optional<cars::CarOverview> ProvideCatalogue(std::string_view rest)
{
    // There is one catalogue, so a name with anything after the prefix gets no answer.
    return rest.empty() ? std::optional(MakeCatalogue(Tables(), Times())) : std::nullopt;
}

std::optional<cars::EngineOverview> ProvideEngineOverview(std::string_view rest)
{
    return rest.empty() ? std::optional(MakeEngineOverview(Tables())) : std::nullopt;
}

const engine::AssetProvider<cars::CarDefinition> kModels("CarSO/", ProvideModel);
const engine::AssetProvider<cars::EngineSwap> kEngines("EngineSO/", ProvideEngine);
const engine::AssetProvider<cars::GearingProfile> kStockGears("Gearbox/Gearbox_",
                                                              ProvideStockGears);
const engine::AssetProvider<cars::GearingProfile> kShopGears("Gearbox/", ProvideShopGears);
const engine::AssetProvider<cars::CarOverview> kCatalogue("CarOverview", ProvideCatalogue);
const engine::AssetProvider<cars::EngineOverview> kEngineOverview("EngineOverview",
                                                                  ProvideEngineOverview);

}  // namespace
}  // namespace forge
