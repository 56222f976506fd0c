/*
 * Turns the CSV tables about cars and engines into typed rows and throws at the first mistake, so
 * that the expansions can count on complete rows with figures in range. The Read functions each
 * check one row, ReadKeyed gathers such rows into maps without duplicates, and Named replaces a
 * name in one table by the row it stands for in another. What shows only across several rows, such
 * as a missing model or rates with a wrong sum, goes through FailTable. The CarTables constructor
 * runs it all in order of dependency: gear sets before the models that name them, drop rates
 * before the engines that are checked against them.
 */
#include "forge/definitions/cars/car_tables.h"

#include <algorithm>

#include "base/content.h"
#include "cars/model/owned/vin_generator.h"
#include "cars/model/values/value_fields.h"

namespace forge {
namespace {

using base::TableRow;
using cars::CarComponentType;
using cars::PartType;

// Follows a reference from one table into another. The result points into the map, so it must be
// copied before the map goes away, as ReadModels does by storing the rows in CarRow by value.
template <class Key, class Row>
const Row& Named(const std::map<Key, Row>& rows, const TableRow& row, std::string_view column)
{
    const Row* named = base::Find(rows, row.Get<Key>(column));
    if (!named) row.Fail(column, fmt::format("\"{}\" names no row", row.Text(column)));
    return *named;
}

// Shared by cars.csv and engines.csv, which must therefore use the same column names. The ranges
// let 0 cylinders and 0 litres through for the sake of motors; the checks below then tie those
// zeros to the fuel.
EngineFigures ReadEngineFigures(const TableRow& row)
{
    const EngineFigures figures{.fuel = row.Get<Fuel>("fuel"),
                                .layout = row.Get<cars::EngineLayout>("layout"),
                                .cylinders = row.GetInRange("cylinders", 0, 16),
                                .litres = row.GetInRange("litres", 0.f, 10.f),
                                .hp = row.GetInRange("hp", 25.f, 2000.f),
                                .rpm = row.GetInRange("rpm", 4500.f, 9500.f),
                                .induction = row.Get<CarComponentType>("induction")};
    // Each comparison with this flag fails in both directions. A petrol engine with 0 litres is
    // refused (false against true), and so is an electric one with 2 litres (true against false).
    // DurabilityOf still tests litres before it divides by them, because motors do have 0.
    const bool electric = figures.fuel == Fuel::Electric;
    if (electric != (figures.layout == cars::EngineLayout::Electric)) {
        row.Fail("layout", "does not go with the fuel");
    }
    if (electric != (figures.cylinders == 0)) row.Fail("cylinders", "does not go with the fuel");
    if (electric != (figures.litres == 0)) row.Fail("litres", "does not go with the fuel");
    // None is open to all engines. Anything else has to be a forced induction, and a motor may
    // have none.
    if (figures.induction != CarComponentType::None &&
        (electric || !cars::IsForcedInduction(figures.induction))) {
        row.Fail("induction", "is no forced induction for this engine");
    }
    return figures;
}

BodyRow ReadBody(const TableRow& row)
{
    return {.tag = row.Get<cars::CarType>("tag"),
            .shape = {.wheelRadius = row.GetInRange("wheelRadius", 0.2f, 0.5f),
                      .frontalArea = row.GetInRange("frontalArea", 1.f, 4.f),
                      .wheelbase = row.GetInRange("wheelbase", 1.5f, 4.f),
                      .centreOfMassHeight = row.GetInRange("centreOfMassHeight", 0.2f, 1.f)},
            .sideDrag = row.GetInRange("sideDrag", 0.8f, 1.2f),
            .downforce = row.GetInRange("downforce", 0.f, 3000.f),
            .travel = row.GetInRange("travel", 16.f, 35.f)};
}

TyreRow ReadTyres(const TableRow& row)
{
    return {.grip = row.GetInRange("grip", 1.f, 1.9f),
            .slip = row.GetInRange("slip", 0.05f, 1.f),
            .width = row.GetInRange("width", 0.5f, 1.5f),
            .durability = row.GetInRange("durability", 300.f, 800.f)};
}

GearboxRow ReadGearbox(const TableRow& row)
{
    return {.shiftDuration = row.GetInRange("shiftDuration", 0.1f, 0.45f),
            .durability = row.GetInRange("durability", 300.f, 800.f)};
}

GearSetRow ReadGearSet(const TableRow& row)
{
    auto gears = row.Get<std::vector<float>>("ratios");
    // This comes before the look at gears.back() below, which needs a list that is not empty. At
    // least 1 gear is required, so an empty list already fails here.
    if (std::ssize(gears) != row.GetInRange("gears", 1, 9)) {
        row.Fail("ratios", "needs one ratio for each gear");
    }
    // Finds a neighbour pair whose first ratio is less than or equal to the second, so equal
    // ratios fail too: 3.2, 2.1, 2.1 is refused. With the last ratio above 0 and the rest falling
    // towards it, all of them are positive, and StockGears can divide by the last.
    if (gears.back() <= 0 || std::ranges::adjacent_find(gears, std::less_equal()) != gears.end()) {
        row.Fail("ratios", "must fall from gear to gear and stay above 0");
    }
    // Reverse and neutral go in front, after the checks, which hold for forward gears alone.
    // Ratios 3.2, 2.1, 1.5 with a reverse of -3 become -3, 0, 3.2, 2.1, 1.5, so a set for 3 gears
    // has 5 entries.
    gears.insert(gears.begin(), {row.GetInRange("reverse", -6.f, -0.5f), 0});
    return {row.GetInRange("reach", 0.5f, 1.5f), {std::move(gears)}};
}

/// Reads the three systems of one kind.
template <class System>
std::vector<System> ReadSystems(const base::Table& table, bool (*isOfKind)(CarComponentType))
{
    const auto rows = ReadKeyed<CarComponentType>(table, "type", [&](const TableRow& row) {
        const auto system = row.As<System>();
        if (!isOfKind(system.type)) row.Fail("type", "is a system of another kind");
        return system;
    });
    std::vector<System> systems;
    // Walks the enum and not the rows, so the systems come out in the enum's order however the
    // file is sorted, and a type without a row is noticed.
    for (const CarComponentType type : base::EnumValues<CarComponentType>()) {
        if (!isOfKind(type)) continue;
        if (!rows.contains(type)) FailTable(table, "type", fmt::format("no row has {}", type));
        systems.push_back(rows.at(type));
    }
    return systems;
}

PartRow ReadPart(const TableRow& row)
{
    PartRow part{.component = row.Get<CarComponentType>("component"),
                 .part = row.Get<PartType>("part"),
                 .fuels = row.Get<std::vector<Fuel>>("fuel"),
                 .price = row.GetInRange("price", 0.01f, 10.f),
                 .stages = row.Get<std::vector<std::string>>("stages")};
    // A part may belong to a section of the engine or to one of the car's other components; under
    // anything else no stage list would pick it up.
    if (!cars::IsEngineSection(part.component) &&
        std::ranges::count(cars::kCarComponents, part.component) == 0) {
        row.Fail("component", "has no parts");
    }
    // Suspension parts other than the arms have one stage fewer than the rest, so their rows must
    // give one name fewer.
    const bool isShort =
        part.component == CarComponentType::Suspension && part.part != PartType::Suspension_Arms;
    const int stages = isShort ? cars::kMostStages - 1 : cars::kMostStages;
    if (!cars::IsChoice(part.part) && std::ssize(part.stages) != stages) {
        row.Fail("stages", fmt::format("needs {} names", stages));
    }
    // Parts that are a choice may have any number of names below kMostStages, even none, because
    // one stage is kept for what the model comes with.
    if (cars::IsChoice(part.part) && std::ssize(part.stages) >= cars::kMostStages) {
        row.Fail("stages", "leaves no stage for the model's own choice");
    }
    return part;
}

/// Whether the stages of a component have a field for the value.
bool CanChange(CarComponentType component, cars::ValueType value)
{
    // Tries the value on a throwaway car that has one default engine and the component's system.
    // Only whether a field was found matters; the pointer itself ends with the car.
    cars::BoughtCar car{.engines = {{}}};
    car.AdEngineSystemForOpponent(component);
    return cars::ComponentFieldOf(car, component, value) != nullptr;
}

// Adds one row of part_effects.csv to the part it belongs to, so the parts must have been read
// before. Effects keep the order of their rows.
void ReadEffect(const TableRow& row, std::vector<PartRow>& parts)
{
    const auto component = row.Get<CarComponentType>("component");
    const auto type = row.Get<PartType>("part");
    // Component and part are compared together, since both columns make up the reference. The
    // search stops at the first match.
    const auto part = std::ranges::find_if(parts, [&](const PartRow& each) {
        return each.component == component && each.part == type;
    });
    if (part == parts.end()) row.Fail("part", "is not in parts.csv under this component");

    PartEffect effect{.value = row.Get<cars::ValueType>("value"),
                      .basis = row.Get<EffectBasis>("basis"),
                      .total = row.Get<float>("total")};
    // Headroom cannot do without a limit, so the column is read without asking whether it is
    // filled. For the other bases it is optional, and limit stays empty when the cell is.
    if (effect.basis == EffectBasis::Headroom || row.Has("limit")) {
        effect.limit = row.Get<float>("limit");
    }
    if (!CanChange(component, effect.value)) row.Fail("value", "is not a value of this component");
    if (std::ranges::count(part->effects, effect.value, &PartEffect::value) > 0) {
        row.Fail("value", "is in an earlier row of this part too");
    }
    part->effects.push_back(effect);
}

std::vector<PartRow> ReadParts(const base::Table& table, const base::Table& effects)
{
    std::vector<PartRow> parts;
    std::ranges::transform(table, std::back_inserter(parts), ReadPart);
    for (const TableRow& row : effects) {
        ReadEffect(row, parts);
    }
    // Relies on parts[i] coming from table[i], which holds because the transform above keeps the
    // order and drops no row. Sorting or filtering parts before this loop would blame the wrong
    // row. A repeated component and part is caught here as well, unless it is a choice: its
    // effects all went to the first of the two.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].effects.empty() && !cars::IsChoice(parts[i].part)) {
            table[i].Fail("part", "has no row in part_effects.csv");
        }
    }
    return parts;
}

// The rows must run strictly from slow to quick, with rising points. Rate searches them in this
// order and divides by the difference between two neighbouring times, which would be 0 for equal
// ones.
std::vector<PaceRow> ReadPace(const base::Table& table)
{
    std::vector<PaceRow> pace;
    for (const TableRow& row : table) {
        const PaceRow next{.quarterMile = row.Get<float>("quarterMile"),
                           .points = row.GetInRange("points", 50, 3500),
                           .coinsPrice = row.GetInRange("coinsPrice", 100.f, 5e6f),
                           .premiumPrice = row.GetInRange("premiumPrice", 1.f, 1e5f),
                           .blueprint = row.Get<core::DropPrize>("blueprint")};
        if (!pace.empty() && next.quarterMile >= pace.back().quarterMile) {
            row.Fail("quarterMile", "must be quicker than the row above");
        }
        if (!pace.empty() && next.points <= pace.back().points) {
            row.Fail("points", "must be more than in the row above");
        }
        pace.push_back(next);
    }
    // Rate places a time between two rows, so a single row would leave it without a partner.
    if (pace.size() < 2) FailTable(table, "quarterMile", "needs at least two rows");
    return pace;
}

std::map<garage::LootBoxType, float> ReadDropRates(const base::Table& table)
{
    float sum = 0;
    auto rates = ReadKeyed<garage::LootBoxType>(table, "rarity", [&](const TableRow& row) {
        const float rate = row.GetInRange("dropRate", 0.f, 100.f);
        // The sum is gathered as a side effect of reading, which works because ReadKeyed calls the
        // reader once for each row. The total is looked at only after the last one.
        sum += rate;
        return rate;
    });
    // Leaves room for float rounding but not for rounded input: three rates of 33.3 are off by 0.1
    // and fail.
    if (std::abs(sum - 100) > 0.01f) FailTable(table, "dropRate", "the rates must add up to 100");
    return rates;
}

std::map<cars::CarName, CarRow> ReadModels(const TableSource& source,
                                           const std::map<int, GearSetRow>& gearSets)
{
    // These three maps live only as long as this call. Each CarRow gets copies of the rows it
    // names, so models can share a body or tyres in the files and still stand alone afterwards.
    const auto bodies = ReadKeyed<std::string>(source("bodies.csv"), "body", ReadBody);
    const auto tyres = ReadKeyed<std::string>(source("tyres.csv"), "tyres", ReadTyres);
    const auto gearboxes = ReadKeyed<std::string>(source("gearboxes.csv"), "gearbox", ReadGearbox);

    const base::Table table = source("cars.csv");
    auto models = ReadKeyed<cars::CarName>(table, "car", [&](const TableRow& row) {
        if (!cars::VINGenerator::IsMake(row.Text("make"))) row.Fail("make", "has no VIN prefix");
        return CarRow{.name = row.Get<cars::CarName>("car"),
                      .make = row.Text("make"),
                      .year = row.GetInRange("year", 1900, 2100),
                      .country = row.Get<cars::CarCountry>("country"),
                      .body = Named(bodies, row, "body"),
                      .drive = row.Get<Drive>("drive"),
                      .engineAt = row.Get<EnginePosition>("engineAt"),
                      .engine = ReadEngineFigures(row),
                      .kg = row.GetInRange("kg", 500.f, 3500.f),
                      .gearSet = Named(gearSets, row, "gears"),
                      .gearbox = Named(gearboxes, row, "gearbox"),
                      .tyres = Named(tyres, row, "tyres"),
                      .drag = row.GetInRange("drag", 0.2f, 0.6f),
                      .prestige = row.GetInRange("prestige", 0.5f, 2.f),
                      .sale = row.Get<Sale>("sale"),
                      .tags = row.Get<std::vector<cars::CarType>>("tags")};
    });
    // Makes lookups by any CarName succeed later on, in ProvideModel among others.
    RequireEveryModel(models, table);
    return models;
}

std::map<CarComponentType, EngineRow> ReadEngines(
    const base::Table& table, const std::map<garage::LootBoxType, float>& dropRates)
{
    auto engines = ReadKeyed<CarComponentType>(table, "engine", [&](const TableRow& row) {
        const EngineRow engine{ReadEngineFigures(row), row.Get<garage::LootBoxType>("rarity")};
        if (!cars::IsEngineCode(row.Get<CarComponentType>("engine"))) {
            row.Fail("engine", "is no engine code");
        }
        // The figures alone would allow a motor, so it has to be refused here for swaps.
        if (engine.figures.fuel == Fuel::Electric) row.Fail("fuel", "motors cannot be swapped");
        // ExpandEngine takes the rate of this rarity with at(), which would throw much later and
        // without naming the row.
        if (!dropRates.contains(engine.rarity)) row.Fail("rarity", "has no drop rate");
        return engine;
    });
    // A code that has been added to the enum but not to the table stops the loading here, not at
    // the first request for that engine.
    for (const CarComponentType code : base::EnumValues<CarComponentType>()) {
        if (cars::IsEngineCode(code) && !engines.contains(code)) {
            FailTable(table, "engine", fmt::format("no row has {}", code));
        }
    }
    return engines;
}

}  // namespace

// Refuses a table without rows, because FailTable needs a last row to report on.
base::Table LoadCarTable(const std::string& file)
{
    base::Table table = base::LoadTable("data/cars/" + file);
    if (table.empty()) throw base::ContentError(fmt::format("data/cars/{} has no rows", file));
    return table;
}

void FailTable(const base::Table& table, std::string_view column, std::string_view problem)
{
    // Needs at least one row. A TableSource used in place of LoadCarTable has to see to that
    // itself.
    table.at(table.size() - 1).Fail(column, problem);
}

// Members are initialised in the order of their declaration in the struct, whatever the order of
// this list. Keep gearSets declared before models and dropRates before engines, or the readers
// would be handed maps that are not built yet.
CarTables::CarTables(const TableSource& source)
    : inductions(
          ReadSystems<cars::EngineSystem>(source("inductions.csv"), cars::IsForcedInduction)),
      nitros(ReadSystems<cars::EngineNitro>(source("nitros.csv"), cars::IsNitro)),
      gearSets(ReadKeyed<int>(source("gear_sets.csv"), "gears", ReadGearSet)),
      parts(ReadParts(source("parts.csv"), source("part_effects.csv"))),
      pace(ReadPace(source("pace.csv"))),
      dropRates(ReadDropRates(source("engine_rarities.csv"))),
      models(ReadModels(source, gearSets)),
      engines(ReadEngines(source("engines.csv"), dropRates))
{
}

}  // namespace forge
