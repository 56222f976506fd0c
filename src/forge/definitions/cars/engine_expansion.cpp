/*
 * Works out a complete swap engine from its one row of figures: power, inertia, durability,
 * points, value and the parts for each stage. EngineValues holds the formulas that a model's own
 * engine shares with a swap, so equal figures give equal engines. ExpandEngine first fills the
 * swap, then builds a car around it to derive the stages, and last adds up what the stages do to
 * the power; each step reads what the one before has written. The overview groups the same rows by
 * rarity.
 */
#include "forge/definitions/cars/engine_expansion.h"

#include <algorithm>
#include <array>

#include "forge/definitions/cars/figures.h"
#include "forge/definitions/cars/stage_expansion.h"

namespace forge {
namespace {

using cars::CarComponentType;

constexpr float kWearOfOneRace = 50;
/// A swap engine's stages are priced like those of a car worth this many such engines.
constexpr float kEnginesInCarPrice = 5;

float UnboostedPower(const EngineFigures& figures, const CarTables& tables)
{
    // The row's hp includes the stock induction, which is installed as a system with a gain of its
    // own. Dividing that gain out keeps it from counting twice. Without an induction the gain is
    // 1.
    const auto induction = cars::FindSystem(tables.inductions, figures.induction);
    const float gain = induction ? induction->powerGain : 1;
    return static_cast<float>(
        base::RoundToDecimals(figures.hp / cars::kHorsepowerPerKilowatt / gain, 3));
}

/// Grows with displacement; a diesel's parts are heavier, and an engine that revs high is light.
float InertiaOf(const EngineFigures& figures)
{
    // Up to 7000 rpm the weight of an engine other than a diesel is 1, and above that it falls.
    // With 2 litres, 7000 rpm gives 0.18; 8750 rpm gives 0.18 * 0.8 = 0.144, which is raised to
    // the floor of 0.15.
    const float weight = figures.fuel == Fuel::Diesel ? 1.2f : 7000 / std::max(figures.rpm, 7000.f);
    return Tidy(std::clamp((0.12f + 0.03f * figures.litres) * weight, 0.15f, 0.6f), 2);
}

/// The more power is drawn from each litre, the fewer races an engine lasts.
float DurabilityOf(const EngineFigures& figures)
{
    // Motors have 0 litres and skip the division, so they get the full 36 races, or 1800. A petrol
    // engine with 100 hp per litre lies halfway on the logarithmic scale: 23 races, or 1150.
    const float strain = figures.litres > 0 ? LogShare(figures.hp / figures.litres, 40, 250) : 0;
    const float longest = figures.fuel == Fuel::Petrol ? 30 : 36;
    return kWearOfOneRace * std::round(std::lerp(longest, 16.f, strain));
}

/// A stock engine counts 100, which a swap matches at about 140 hp.
int PointsOf(float hp)
{
    // The floor matters for the weakest engines: 25 hp would come to 1 point and gets 10.
    return std::max(base::RoundToInt(0.85f * hp) - 20, 10);
}

int ValueOf(float hp)
{
    // Rises faster than the power and is cut to two digits: 200 hp gives about 4424, so 4400.
    return base::RoundToInt(Tidy(1.2f * std::pow(hp, 1.55f), 2));
}

std::vector<CarComponentType> EnginesOfRarity(garage::LootBoxType rarity, const CarTables& tables)
{
    std::vector<CarComponentType> codes;
    for (const auto& [code, row] : tables.engines) {
        if (row.rarity == rarity) codes.push_back(code);
    }
    return codes;
}

// Needs engineParts. Each stage count starts again from the unboosted power and hands the result
// of one section on to the next, so the gains of all sections build on each other.
void FillStagePowers(cars::EngineSwap& swap)
{
    const std::array powers{&swap.stage1Power, &swap.stage2Power, &swap.stage3Power,
                            &swap.stage4Power, &swap.stage5Power};
    for (int stages = 1; stages <= std::ssize(powers); ++stages) {
        float power = swap.power;
        for (const auto& [section, parts] : swap.engineParts) {
            power = ValueAfterStages(power, cars::ValueType::Power, parts, stages);
        }
        *powers[stages - 1] = power;
    }
}

}  // namespace

CarComponentType EngineTypeOf(Fuel fuel)
{
    if (fuel == Fuel::Electric) return CarComponentType::ElectricEngine;
    return fuel == Fuel::Diesel ? CarComponentType::DieselEgnie : CarComponentType::GasolineEngine;
}

EngineValues::EngineValues(const EngineFigures& figures, const CarTables& tables)
    : power(UnboostedPower(figures, tables)),
      inertia(InertiaOf(figures)),
      durability(DurabilityOf(figures))
{
}

cars::EngineSwap ExpandEngine(CarComponentType code, const CarTables& tables)
{
    const auto& [figures, rarity] = tables.engines.at(code);
    const EngineValues values(figures, tables);
    // The rarity's drop rate is split evenly among its engines: 20 percent over 4 engines is 5
    // each. The divisor is at least 1, as this engine is in the list itself.
    cars::EngineSwap swap{
        .engineName = code,
        .engineType = EngineTypeOf(figures.fuel),
        .engineLayout = figures.layout,
        .systemInstall = figures.induction,
        .size = figures.litres,
        .cylindres = figures.cylinders,
        .percentage = tables.dropRates.at(rarity) / EnginesOfRarity(rarity, tables).size(),
        .points = PointsOf(figures.hp),
        .value = ValueOf(figures.hp),
        .power = values.power,
        .RPM = figures.rpm,
        .engineDurability = values.durability,
        .inertia = values.inertia,
        .engineSystems = tables.inductions,
        .engineNitros = tables.nitros};

    // The stages are derived from the values of a whole car, so the swap is put into one that has
    // nothing else. CreateEngine reads the swap, which therefore has to be filled by now.
    const cars::BoughtCar stock{.engines = {swap.CreateEngine()}};
    // An engine with a value of 4400 has its stages priced like those of a car for 22000.
    swap.engineParts =
        StageExpansion{tables, stock, figures.fuel, swap.value * kEnginesInCarPrice}.EngineParts();
    FillStagePowers(swap);
    return swap;
}

cars::EngineOverview MakeEngineOverview(const CarTables& tables)
{
    cars::EngineOverview overview;
    for (const auto& [rarity, dropRate] : tables.dropRates) {
        // A rarity that no engine has still gets its group, with an empty list.
        overview.engineGroups.push_back({rarity, dropRate, EnginesOfRarity(rarity, tables)});
    }
    return overview;
}

}  // namespace forge
