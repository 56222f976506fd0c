/*
 * Builds a full car definition from one row of the car table, its reference times and the pace
 * table. ExpandStockCar derives the physics: engine first, then the drivetrain, which reads the
 * engine's power, then the running gear. ExpandModel adds what depends on the times, namely
 * points, class and prices, and ends with the stages, which need both the finished stock car and
 * its price. The catalogue calls the same Rate and TypesOf without expanding any model, so its
 * prices and types agree with the definitions.
 */
#include "forge/definitions/cars/model_expansion.h"

#include <algorithm>

#include "cars/model/values/convert_car_class.h"
#include "core/model/currency.h"
#include "core/model/drop_prize.h"
#include "forge/definitions/cars/engine_expansion.h"
#include "forge/definitions/cars/figures.h"
#include "forge/definitions/cars/stage_expansion.h"
#include "vehicle/units.h"

namespace forge {
namespace {

using cars::CarComponentType;
using cars::CarDefinition;
using cars::CarType;
using cars::ValueType;

constexpr float kAirDensity = 1.2f;  ///< kg/m^3.
constexpr float kPowerAgainstAir =
    0.8f;  ///< What the drivetrain and the tyres leave, at top speed.
/// A stock clutch against the torque at the limiter. The peak is about 1.3 times that torque.
constexpr float kClutchReserve = 2;
/// From this many hp for each tonne, a car comes with a limited-slip differential.
constexpr float kLimitedSlipFrom = 170;
/// The lists of the catalogue that are made from tags.
constexpr std::array kTaggedLists{CarType::Tutorial, CarType::Legendary};

/// What a model's pace is worth.
struct Rating {
    int points = 0;
    int coinsPrice = 0;
    int premiumPrice = 0;
    core::DropPrize blueprint{};
};

// Places the model's best quarter mile between two neighbouring rows of the pace table and blends
// their values. Needs two rows or more with falling times, which ReadPace ensures.
Rating Rate(const CarRow& row, const cars::PerformanceMap& times, const std::vector<PaceRow>& pace)
{
    const float time = times.at(cars::CarPerformanceType::Quarter_Mile).bestTime;
    // The first and last rows are left out of the search, so there is always a row before the
    // result, and a time quicker than the whole table ends at the last row. With rows at 16, 14
    // and 12 s, a time of 13 finds 12 as quicker and 14 as slower.
    const auto quicker =
        std::find_if(pace.begin() + 1, pace.end() - 1,
                     [time](const PaceRow& each) { return each.quarterMile < time; });
    const PaceRow& slower = *(quicker - 1);
    // In that example this is (14 - 13) / (14 - 12) = 0.5. A time of 17 gives -0.5 and one of 11
    // gives 1.5; the clamp holds them at the table's ends instead of extrapolating.
    const float along = std::clamp(
        (slower.quarterMile - time) / (slower.quarterMile - quicker->quarterMile), 0.f, 1.f);
    const auto price = [&](float PaceRow::*column, int digits) {
        // Blends by ratio and not by difference, as prices span several orders of magnitude.
        // Halfway between 10000 and 40000 is 20000; a prestige of 1.2 makes it 24000.
        const float usual = slower.*column * std::pow((*quicker).*column / (slower.*column), along);
        return base::RoundToInt(Tidy(usual * row.prestige, digits));
    };
    // Points are blended in a straight line, unlike the prices. The blueprint cannot be blended
    // and comes from the slower row.
    return {.points = base::RoundToInt(std::lerp(slower.points, quicker->points, along)),
            .coinsPrice = price(&PaceRow::coinsPrice, 3),
            .premiumPrice = price(&PaceRow::premiumPrice, 2),
            .blueprint = slower.blueprint};
}

// The class from the points comes first, then the body's tag, the fuel and the row's own tags. A
// row may repeat its body's tag, which is skipped so that it is not listed twice.
std::vector<CarType> TypesOf(const CarRow& row, int points)
{
    std::vector types{cars::ConvertCarClass::ConvertPointsInClass(points), row.body.tag};
    if (row.engine.fuel == Fuel::Diesel) types.push_back(CarType::Diesel);
    if (row.engine.fuel == Fuel::Electric) types.push_back(CarType::Electric);
    for (const CarType tag : row.tags) {
        if (tag != row.body.tag) types.push_back(tag);
    }
    return types;
}

// The order of the tests decides. A motor counts before the engine's place, and the drive matters
// only for engines in front, so a rear-engined car with AWD gets 0.38 and not 0.55.
float FrontWeightShare(const CarRow& row)
{
    if (row.engine.fuel == Fuel::Electric) return 0.48f;
    if (row.engineAt == EnginePosition::Rear) return 0.38f;
    if (row.engineAt == EnginePosition::Mid) return 0.42f;
    if (row.drive == Drive::FWD) return 0.62f;
    return row.drive == Drive::AWD ? 0.55f : 0.51f;
}

/// The shop's set with as many gears, stretched to suit the car's top speed.
cars::GearboxSwap StockGears(const CarRow& row)
{
    const float watts = 1000 * kPowerAgainstAir * row.engine.hp / cars::kHorsepowerPerKilowatt;
    // Solves power = 1/2 * density * drag * area * speed^3 for the speed in m/s. With 100 kW left
    // at the wheels, a drag of 0.3 and 2.2 m^2, that is about 63 m/s.
    const float topSpeed =
        std::cbrt(2 * watts / (kAirDensity * row.drag * row.body.shape.frontalArea));
    // The wheel's speed in rad/s at which the last gear meets the limiter. A reach of 1 puts that
    // right at the top speed, and a larger one gears the car for more than it can do.
    const float wheelSpeed = topSpeed * row.gearSet.reach / row.body.shape.wheelRadius;

    cars::GearboxSwap set{.gears = row.gearSet.profile.gears};
    const float topRatio =
        row.engine.rpm * vehicle::kRadiansPerSecondPerRpm / wheelSpeed / set.finalDrive;
    // Taken before the loop, which overwrites the last ratio too. All gears are scaled alike, so
    // their spacing stays, neutral stays 0 and reverse stays negative. If the last gear should be
    // 0.9 and is 0.75, the stretch is 1.2 and a first gear of 3 becomes 3.6.
    const float stretch = topRatio / set.gears.back();
    for (float& ratio : set.gears) {
        ratio = cars::RoundToHundredths(ratio * stretch);
    }
    return set;
}

void FillEngine(CarDefinition& model, const EngineFigures& figures, const CarTables& tables)
{
    const EngineValues values(figures, tables);
    model.engineType = EngineTypeOf(figures.fuel);
    model.engineLayout = figures.layout;
    model.systemInstall = figures.induction;
    model.engineSize = figures.litres;
    model.engineCylindres = figures.cylinders;
    model.power = values.power;
    model.RPM = figures.rpm;
    model.engineDurability = values.durability;
    model.inertia = values.inertia;
    model.engineSystems = tables.inductions;
    model.engineNitros = tables.nitros;
}

void FillDrivetrain(CarDefinition& model, const CarRow& row)
{
    // A motor makes its torque far below the limiter, and so twice as much of it for its power.
    const float reserve = kClutchReserve * (row.engine.fuel == Fuel::Electric ? 2.4f : 1);
    // Reads power and RPM back from the model, so FillEngine has to run before. The reserve is 2
    // for combustion engines and 4.8 for motors.
    model.slipTorque =
        Tidy(reserve * cars::TorqueOf(model.GetPowerWithMultiplayer(), model.RPM), 2);
    model.gearboxSwaps = {StockGears(row)};
    // Named after the set stored just above. Only forward gears count, not the reverse and neutral
    // entries at its front.
    model.gearboxSwap = cars::GearboxName(model.gearboxSwaps[0].ForwardGearCount());
    model.gearboxDurability = row.gearbox.durability;
    model.shiftDuration = row.gearbox.shiftDuration;
    model.drivetrainSwap = base::EnumName(row.drive);
    // Compares hp per tonne: 240 hp in 1500 kg is 160 and stays open, 255 hp is 170 and gets the
    // limited slip.
    model.differential = 1000 * row.engine.hp / row.kg < kLimitedSlipFrom ? "Open" : "Limited Slip";
}

/// Springs, brakes and the mass of the running gear grow with the car, tyres with its power.
void FillRunningGear(CarDefinition& model, const CarRow& row)
{
    // Both shares are logarithmic and stop at 0 and 1, so a car of 500 kg is sprung like one of
    // 600, and power above 1200 hp adds nothing more. About 1450 kg is halfway and gives a
    // bumpForce of 3500.
    const float heft = LogShare(row.kg, 600, 3500);
    const float strength = LogShare(row.engine.hp, 40, 1200);
    const auto sized = [heft](float light, float heavy) {
        return Tidy(std::lerp(light, heavy, heft), 2);
    };
    model.springForce = sized(15000, 44000);
    model.bumpForce = sized(2000, 5000);
    model.reboundForce = sized(2300, 5600);
    model.antiRollBarForce = Tidy(std::lerp(1000.f, 5000.f, strength), 2);
    model.length = row.body.travel;
    model.brakeTorque = Tidy(std::lerp(2000.f, 6000.f, (heft + strength) / 2), 2);

    model.slipLong = model.slipLat = row.tyres.slip;
    model.forceLong = model.forceLat = row.tyres.grip;
    // The clamp comes after the row's width factor: the widest tyres, 1.5, on a car of full
    // strength would be 0.50 and are held at 0.37.
    model.tireWidth =
        Tidy(std::clamp(std::lerp(0.155f, 0.335f, strength) * row.tyres.width, 0.15f, 0.37f), 2);
    model.tireDurability = row.tyres.durability;
    model.tireMass = sized(12, 32);

    model.suspensionMass = std::round(sized(40, 120));
    model.differentialMass = std::round(row.drive == Drive::AWD ? sized(60, 120) : sized(40, 85));
    // The row's kg is for the whole car, so the two masses kept apart are taken off, and they must
    // be set before this line. A rear-driven car of 1450 kg has 80 for the suspension and 63 for
    // the differential, which leaves 1307.
    model.mass = row.kg - model.suspensionMass - model.differentialMass;
}

// Expects the physics and coinsPrice to be final: the stages start from the values of the stock
// car and are priced from that sum. A change to either afterwards would not reach them.
void FillStages(CarDefinition& model, const CarRow& row, const CarTables& tables)
{
    const cars::BoughtCar stock = model.BuildCar(cars::CarDesign{});
    const StageExpansion stages{tables, stock, row.engine.fuel,
                                static_cast<float>(model.coinsPrice)};
    model.engineParts = stages.EngineParts();
    model.gearboxParts = stages.Parts(CarComponentType::Gearbox);
    model.brakeParts = stages.Parts(CarComponentType::Brakes);
    model.suspensionParts = stages.Parts(CarComponentType::Suspension);
    model.differentialParts = stages.Parts(CarComponentType::Drivetrain);
    model.tireParts = stages.Parts(CarComponentType::Tires);
    model.chassisParts = stages.Parts(CarComponentType::Chassis);

    // The tune takes over once every suspension part is at its top, so it starts from there.
    for (const ValueType type : cars::kSpringValues) {
        // Takes each stock spring value through all the stages in suspensionParts, so that list
        // has to be filled first.
        model.suspensionTune.ChangeValue(
            type, ValueAfterStages(stock.GetCarValue(type).number, type, model.suspensionParts,
                                   cars::kMostStages));
    }
}

}  // namespace

// Holds what follows from the row alone. Points, prices and stages are left at their defaults, and
// carTypes has just the body's tag until ExpandModel replaces it.
CarDefinition ExpandStockCar(const CarRow& row, const CarTables& tables)
{
    CarDefinition model{.carName = row.name,
                        .VINGenerator = row.make,
                        .year = row.year,
                        .country = row.country,
                        .carTypes = {row.body.tag},
                        .shape = row.body.shape,
                        .aeroDragSideCd = row.body.sideDrag,
                        .aeroDragFrontCd = row.drag,
                        .downforce = row.body.downforce};
    model.shape.frontWeightShare = FrontWeightShare(row);
    FillEngine(model, row.engine, tables);
    FillDrivetrain(model, row);
    FillRunningGear(model, row);
    return model;
}

CarDefinition ExpandModel(const CarRow& row, const cars::PerformanceMap& times,
                          const CarTables& tables)
{
    const Rating rating = Rate(row, times, tables.pace);
    CarDefinition model = ExpandStockCar(row, tables);
    model.carPerofrmance = times;
    model.points = rating.points;
    model.carTypes = TypesOf(row, rating.points);
    model.coinsPrice = rating.coinsPrice;
    model.braskCoinsPrice = rating.premiumPrice;
    // Both prices are filled in whatever the sale; this picks the currency. Daily battle and
    // blueprint models count as Coins here and are told apart by the flags below.
    model.buyType = row.sale == Sale::Premium ? core::BuyType::Brask_Coins : core::BuyType::Coins;
    model.blueprint = rating.blueprint;
    model.onlyBlueprints = row.sale == Sale::Blueprints;
    // Blueprints sets both flags, CoinsOrBlueprints only this one, and the other kinds of sale
    // neither.
    model.unlockWithBlueprints = model.onlyBlueprints || row.sale == Sale::CoinsOrBlueprints;
    model.dailyBattle = row.sale == Sale::DailyBattle;
    // Comes last because it builds a car from the model and reads its coinsPrice.
    FillStages(model, row, tables);
    return model;
}

cars::CarOverview MakeCatalogue(const CarTables& tables, const ReferenceTimes& times)
{
    std::vector<cars::CatalogueEntry> models;
    for (const auto& [name, row] : tables.models) {
        const Rating rating = Rate(row, times.at(name), tables.pace);
        models.push_back(
            {name, rating.coinsPrice, TypesOf(row, rating.points), EngineTypeOf(row.engine.fuel)});
    }

    cars::CarOverview catalogue;
    catalogue.GetAndSortAllCarsCategory(models);
    catalogue.GetAndSortCars(CarType::Any, models);
    catalogue.GetElectricCars(models);
    catalogue.GetCarImages(models);
    for (const CarType tag : kTaggedLists) {
        // Filters a fresh copy for each tag, since erasing from the shared list would lose models
        // that the next tag needs.
        std::vector<cars::CatalogueEntry> tagged = models;
        std::erase_if(tagged, [tag](const cars::CatalogueEntry& model) {
            return std::ranges::count(model.carTypes, tag) == 0;
        });
        catalogue.GetAndSortCars(tag, tagged);
    }
    return catalogue;
}

}  // namespace forge
