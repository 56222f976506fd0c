#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/table.h"
#include "cars/model/definition/car_definition.h"
#include "core/model/drop_prize.h"
#include "garage/model/loot_box_type.h"

// The rows of content/data/cars/, whose head comments give the units.

namespace forge {

NAMED_ENUM(Fuel, Petrol, Diesel, Electric);
NAMED_ENUM(Drive, AWD, FWD, RWD);
NAMED_ENUM(EnginePosition, Front, Mid, Rear);
/// How the player comes by a model.
NAMED_ENUM(Sale, Coins, Premium, CoinsOrBlueprints, Blueprints, DailyBattle);
NAMED_ENUM(EffectBasis, Flat, Stock, Headroom);

/// The columns that a car and a swap engine have in common.
struct EngineFigures {
    Fuel fuel{};
    cars::EngineLayout layout{};
    int cylinders = 0;
    float litres = 0;
    float hp = 0;
    float rpm = 0;
    cars::CarComponentType induction{};
};

struct BodyRow {
    cars::CarType tag{};
    cars::ModelShape shape;  ///< Without the weight share, which follows from the engine's place.
    float sideDrag = 0;
    float downforce = 0;
    float travel = 0;
};

struct TyreRow {
    float grip = 0;
    float slip = 0;
    float width = 0;
    float durability = 0;
};

struct GearboxRow {
    float shiftDuration = 0;
    float durability = 0;
};

struct GearSetRow {
    float reach = 0;
    cars::GearingProfile profile;
};

/// A row of cars.csv, with the rows that it names.
struct CarRow {
    cars::CarName name{};
    std::string make;
    int year = 0;
    cars::CarCountry country{};
    BodyRow body;
    Drive drive{};
    EnginePosition engineAt{};
    EngineFigures engine;
    float kg = 0;
    GearSetRow gearSet;
    GearboxRow gearbox;
    TyreRow tyres;
    float drag = 0;
    float prestige = 0;
    Sale sale{};
    std::vector<cars::CarType> tags;
};

struct EngineRow {
    EngineFigures figures;
    garage::LootBoxType rarity{};
};

struct PartEffect {
    cars::ValueType value{};
    EffectBasis basis{};
    float total = 0;
    std::optional<float> limit;
};

/// A row of parts.csv, with its rows of part_effects.csv.
struct PartRow {
    cars::CarComponentType component{};
    cars::PartType part{};
    std::vector<Fuel> fuels;  ///< Empty for all.
    float price = 0;
    std::vector<std::string> stages;
    std::vector<PartEffect> effects;
};

struct PaceRow {
    float quarterMile = 0;
    int points = 0;
    float coinsPrice = 0;
    float premiumPrice = 0;
    core::DropPrize blueprint{};
};

/// Gives the table in a file of content/data/cars/, such as "cars.csv".
using TableSource = std::function<base::Table(const std::string& file)>;
base::Table LoadCarTable(const std::string& file);

/// Everything that is authored about cars and engines. Reading throws base::ContentError, with
/// file, row and column, at the first thing that is wrong.
struct CarTables {
    explicit CarTables(const TableSource& source = LoadCarTable);

    std::vector<cars::EngineSystem> inductions;
    std::vector<cars::EngineNitro> nitros;
    std::map<int, GearSetRow> gearSets;  ///< By the number of forward gears.
    std::vector<PartRow> parts;
    std::vector<PaceRow> pace;  ///< Slowest first.
    std::map<garage::LootBoxType, float> dropRates;
    std::map<cars::CarName, CarRow> models;
    std::map<cars::CarComponentType, EngineRow> engines;
};

/// Fails at the last row of a table, for what is wrong with its rows taken together.
[[noreturn]] void FailTable(const base::Table& table, std::string_view column,
                            std::string_view problem);

/// Throws unless `rows`, read from `table`, has every model.
template <class Row>
void RequireEveryModel(const std::map<cars::CarName, Row>& rows, const base::Table& table)
{
    for (const cars::CarName name : base::EnumValues<cars::CarName>()) {
        if (!rows.contains(name)) FailTable(table, "car", fmt::format("no row has {}", name));
    }
}

/// The rows of a table by the value in one column, which no two may share.
template <class Key, class Read>
auto ReadKeyed(const base::Table& table, std::string_view column, Read read)
{
    std::map<Key, std::invoke_result_t<Read, const base::TableRow&>> rows;
    for (const base::TableRow& row : table) {
        if (!rows.emplace(row.Get<Key>(column), read(row)).second) {
            row.Fail(column, "is in an earlier row too");
        }
    }
    return rows;
}

}  // namespace forge
