/*
 * Supplies car sounds by name, each made from the one template "cars/CarSound" filled with an
 * engine's layout, cylinders, litres and fuel. One provider takes the engine from a car's
 * definition, the other from an engine swap. A name that doesn't parse yields an empty Template.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/engine_swap.h"
#include "engine/scene/template.h"

namespace cars {
namespace {

constexpr std::string_view kSuffix = "_Sound";

template <class Name>
std::optional<Name> NameBeforeSuffix(std::string_view text)
{
    // The suffix is required, and what precedes it must name a value of the enum asked for.
    if (!text.ends_with(kSuffix)) return std::nullopt;
    return base::EnumFromName<Name>(text.substr(0, text.size() - kSuffix.size()));
}

engine::Template SoundOf(CarComponentType engineType, EngineLayout layout, int cylinders,
                         float litres)
{
    return engine::Template::Load("cars/CarSound")
        .With("layout", layout)
        .With("cylinders", cylinders)
        .With("litres", litres)
        .With("diesel", engineType == CarComponentType::DieselEgnie);
}

const engine::TemplateProvider modelSounds("Cars/Sounds/", [](std::string_view rest) {
    const auto name = NameBeforeSuffix<CarName>(rest);
    if (!name) return engine::Template();
    const CarDefinition& car = LoadCarDefinition(*name);
    return SoundOf(car.engineType, car.engineLayout, car.engineCylindres, car.engineSize);
});

const engine::TemplateProvider swapSounds("EngineSound/", [](std::string_view rest) {
    const auto code = NameBeforeSuffix<CarComponentType>(rest);
    // Parsing alone is not enough here: CarComponentType also has values such as Gearbox that are
    // no engines and have no swap to load.
    if (!code || !IsEngineCode(*code)) return engine::Template();
    const EngineSwap& swap = LoadEngineSwap(*code);
    return SoundOf(swap.engineType, swap.engineLayout, swap.cylindres, swap.size);
});

}  // namespace
}  // namespace cars
