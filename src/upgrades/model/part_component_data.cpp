/*
 * Builds one lookup table of pictures, titles and descriptions for groups of parts and swap
 * engines, from two CSV files. The table is filled once, on the first call of Get, and is only
 * read after that. Lookups go through ComponentData or GetOrderData, which answer an unknown type
 * with default values instead of failing. Engine descriptions are composed from the figures in the
 * engine's row.
 */
#include "upgrades/model/part_component_data.h"

#include "base/random.h"
#include "base/table.h"
#include "cars/model/types/engine_layout.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace upgrades {
namespace {

using cars::CarComponentType;

std::string SpriteOf(CarComponentType type)
{
    return fmt::format("Components/{}", type);
}

std::string DescribeCylinders(cars::EngineLayout layout, int count)
{
    switch (layout) {
        case cars::EngineLayout::Inline:
            // One cylinder is described as "single", four in line as "inline-4". Layouts without a
            // case of their own fall to the V form, such as "V8".
            return count == 1 ? "single" : fmt::format("inline-{}", count);
        case cars::EngineLayout::Flat:
            return fmt::format("flat-{}", count);
        case cars::EngineLayout::W:
            return fmt::format("W{}", count);
        case cars::EngineLayout::Rotary:
            return fmt::format("{}-rotor engine", count);
        default:
            return fmt::format("V{}", count);
    }
}

std::string DescribeEngine(const base::TableRow& row)
{
    const auto induction = row.Get<CarComponentType>("induction");
    const std::string breathing = induction == CarComponentType::None
                                      ? "naturally aspirated"
                                      : "fed by a " + base::ToLower(base::EnumName(induction));
    // A row might begin "2.0-litre gasoline inline-4, naturally aspirated." Any fuel other than
    // "Diesel" is called gasoline.
    return fmt::format(
        "{}-litre {} {}, {}. In stock trim it makes {} hp and revs to {} rpm. Its parts and "
        "systems stay with it when you fit another engine.",
        row.Text("litres"), row.Text("fuel") == "Diesel" ? "diesel" : "gasoline",
        DescribeCylinders(row.Get<cars::EngineLayout>("layout"), row.Get<int>("cylinders")),
        breathing, row.Text("hp"), row.Text("rpm"));
}

}  // namespace

PartComponentData::PartComponentData()
{
    for (const base::TableRow& row : base::LoadTable("data/upgrades/components.csv")) {
        const auto type = row.Get<Type>("component");
        data[type] = {.sprite = SpriteOf(type),
                      .title = row.Text("title"),
                      .description = row.Text("description"),
                      .withOrder = row.Has("timeToWait"),
                      .timeToWait = row.GetOr("timeToWait", 0),
                      .percent = row.GetOr("percent", 0.0f)};
    }
    for (const base::TableRow& row : base::LoadTable("data/cars/engines.csv")) {
        const auto code = row.Get<Type>("engine");
        // Engines come second, so a type listed in both files ends up with its engine entry. The
        // order fields keep their defaults.
        data[code] = {.sprite = SpriteOf(code),
                      .title = row.Text("engine"),
                      .description = DescribeEngine(row)};
    }
}

const PartComponentData& PartComponentData::Get()
{
    static const PartComponentData kData;
    return kData;
}

ComponentDisplay PartComponentData::ComponentData(Type type) const
{
    const Helper* entry = base::Find(data, type);
    if (!entry) return {};
    return {type, entry->sprite, entry->description, entry->title};
}

ComponentDisplay PartComponentData::ComponentDataWithoutDescription(Type type) const
{
    // Engine is replaced by the fitted engine's code before the lookup, so the result carries that
    // code as its type.
    ComponentDisplay display =
        ComponentData(type == Type::Engine ? core::Player().GetCars().GetEngineName() : type);
    display.description.clear();
    return display;
}

OrderData PartComponentData::GetOrderData(Type type) const
{
    const Helper* entry = base::Find(data, type);
    // An unknown type gets OrderData's own defaults, no wait and 1 percent, while a known one
    // without terms has 0 for both.
    return entry ? OrderData{entry->timeToWait, entry->percent} : OrderData{};
}

ComponentDisplay PartComponentData::GetDataForWheel() const
{
    // The draw is over enumerator numbers, so the swap engines must stay in one unbroken run from
    // B16A to V10LF. A number without a row would give an empty display.
    const int code =
        base::RandomInt(static_cast<int>(Type::B16A), static_cast<int>(Type::V10LF) + 1);
    return GetDataForWheel(static_cast<Type>(code));
}

CarComponentType ShownEngineType(const cars::BoughtCarEngines& engine)
{
    // StockEngine is shared by stock engines of different kinds, so engineType has to tell them
    // apart.
    return engine.engineName == CarComponentType::StockEngine ? engine.engineType
                                                              : engine.engineName;
}

}  // namespace upgrades
