// Every model and every swap engine, as the tables make them.

#include <algorithm>
#include <span>

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/log.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/definition/engine_overview.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/owned/car_validation.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "vehicle/road/road_car.h"
#include "vehicle/strip.h"

namespace cars {
namespace {

using Component = CarComponentType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Runs the car down the strip with the settings that its model and its own state give; no scene is
// needed. A run that fails is noted as a test failure but doesn't end the test: a default TimeSlip
// comes back, so callers need no check of their own, though their comparisons may then fail as
// well.
vehicle::TimeSlip DriveMile(const BoughtCar& car)
{
    const auto slip = vehicle::RunStrip(RaceSettings(LoadCarDefinition(car.carName), car));
    if (!slip) ADD_FAILURE() << slip.Error();
    return slip.ValueOr({});
}

// Wants a strictly lower time at all four marks, so an upgrade that helps at the far end but costs
// time off the line still fails. Equal times fail too.
void ExpectQuicker(const vehicle::TimeSlip& better, const vehicle::TimeSlip& worse)
{
    for (const auto mark : {vehicle::Mark::EighthMile, vehicle::Mark::QuarterMile,
                            vehicle::Mark::HalfMile, vehicle::Mark::Mile}) {
        EXPECT_LT(better.At(mark).time, worse.At(mark).time) << "mark " << base::Index(mark);
    }
}

/// Runs a build stock and with all parts at each stage in turn.
void ExpectEveryStageQuicker(CarName name, UpgradeLevel level)
{
    // `level` is taken by value, so the loop below can count its own copy up while the engine and
    // system that the caller chose stay the same throughout.
    vehicle::TimeSlip before = DriveMile(PrepareCar(name, level));
    for (level.stages = 1; level.stages <= kMostStages; ++level.stages) {
        SCOPED_TRACE(fmt::format("stage {}", level.stages));
        const vehicle::TimeSlip after = DriveMile(PrepareCar(name, level));
        ExpectQuicker(after, before);
        // Each stage is held against the one just below it and not against the first run. A stage
        // that adds nothing therefore fails even when the earlier ones gained a lot.
        before = after;
    }
}

/// A stage holds steps, each signed so that shop, mechanic and balancing strip move it alike.
void ExpectStepsThatHelp(const PartStageData& stage)
{
    for (const StageData& step : stage.stageDatas) {
        SCOPED_TRACE(fmt::format("{} {}", stage.stageName, base::EnumName(step.valueType)));
        // Inertia and spool-up time are the two values here of which less is better. Their steps
        // must use the action Ad with an amount of zero or less, so -0.02 passes and 0.02 fails.
        const bool falls =
            step.valueType == ValueType::Inertia || step.valueType == ValueType::Spool_Up_Time;
        if (falls) {
            EXPECT_EQ(step.valueAction, ValueAction::Ad);
            EXPECT_LE(step.valueFloat, 0);
        } else if (step.valueAction != ValueAction::Nothing) {
            // All other values must not be lowered by a step; zero passes. A step whose action is
            // Nothing is left out, so its number isn't held to a sign.
            EXPECT_GE(step.valueFloat, 0);
        }
    }
}

// Goes through each part of one section. A part needs named stages that hold at least one step,
// with prices that rise strictly from stage to stage.
void ExpectSoundStages(const PartTable& parts)
{
    for (const auto& [part, stages] : parts) {
        SCOPED_TRACE(base::EnumName(part));
        // Starts below zero so that a first stage priced 0 passes the strict comparison, and
        // starts afresh for each part. Prices of 0, 100, 100 fail at the third stage.
        float price = -1;
        for (const PartStageData& stage : stages) {
            EXPECT_FALSE(stage.stageName.empty() || stage.stageDatas.empty());
            EXPECT_GT(stage.price, price);
            price = stage.price;
            ExpectStepsThatHelp(stage);
        }
        // A shifter's first stage has to open with its shift duration. If the stage or the step is
        // absent, at() throws, which fails the test as well.
        if (part == PartType::Shifter) {
            EXPECT_EQ(stages.at(0).stageDatas.at(0).valueType, ValueType::Shift_Duration);
        }
    }
}

// A template because it takes both a CarDefinition, which carries the fields of its stock engine
// itself, and the swap engines of the overview. Both types must keep the same names for the
// members read here.
template <class Definition>
void ExpectSoundEngine(const Definition& engine)
{
    EXPECT_EQ(engine.engineSystems.size(), 3u);
    EXPECT_EQ(engine.engineNitros.size(), 3u);
    EXPECT_THAT(engine.engineDurability, AllOf(Ge(800), Le(2000)));
    for (const auto& [section, parts] : engine.engineParts) {
        ExpectSoundStages(parts);
    }
    // Comparing contains() with this flag checks both directions at once: an electric engine must
    // have the two electric sections, and any other engine must have neither.
    const bool electric = engine.engineType == Component::ElectricEngine;
    EXPECT_EQ(engine.engineParts.contains(Component::Overcharge), electric);
    EXPECT_EQ(engine.engineParts.contains(Component::ElectricEngine), electric);
    // Smoke and sound look these up on every combustion engine.
    for (const auto& [section, part] : {std::pair{Component::TopEnd, PartType::Camshaft},
                                        {Component::Fuelling, PartType::Injectors},
                                        {Component::Exahust, PartType::Downpipe},
                                        {Component::Turbo, PartType::Turbo_Case},
                                        {Component::Turbo, PartType::Turbo_Wheel},
                                        {Component::Supercharger, PartType::Pulley},
                                        {Component::Procharger, PartType::Pulley},
                                        {Component::Nos, PartType::Bottle},
                                        {Component::Meth, PartType::Pump}}) {
        // A section that isn't there gives a null pointer, which counts as a missing part.
        // Compared with `!electric`, this asks for all nine parts on a combustion engine and for
        // none of them on an electric one, even where the section itself exists.
        const PartTable* parts = base::Find(engine.engineParts, section);
        EXPECT_EQ(parts && parts->contains(part), !electric) << base::EnumName(part);
    }
}

/// Where a value of a car may lie, in the units of the car's own records.
struct Range {
    ValueType value;
    // Both ends belong to the range, since ExpectWithin compares with Ge and Le.
    float low, high;
};

// From a 30 hp classic of 500 kg to a 1,900 hp hypercar, each with the make-up of a road car.
constexpr Range kStockRanges[] = {
    {ValueType::Power, 20, 1420},
    {ValueType::RPM, 4500, 9500},
    {ValueType::Inertia, 0.15f, 0.6f},
    {ValueType::Shift_Duration, 0.2f, 0.45f},
    {ValueType::Mass, 500, 3500},
    {ValueType::Suspension_Mass, 40, 120},
    {ValueType::Differential_Mass, 40, 120},
    {ValueType::Tires_Mass, 12, 35},
    {ValueType::Tires_Width, 0.15f, 0.4f},
    {ValueType::Slip_Coefficient_Long, 0.01f, 1},
    {ValueType::Slip_Coefficient_Lateral, 0.01f, 1},
    {ValueType::Force_Coefficient_Long, 1, 1.99f},
    {ValueType::Force_Coefficient_Lateral, 1, 1.99f},
    {ValueType::Aero_Drag_Front_Cd, 0.2f, 0.55f},
    {ValueType::Aero_Drag_Side_Cd, 0.8f, 1.2f},
    {ValueType::Downforce, 0, 3000},
    {ValueType::Spring_Force, 15000, 60000},
    {ValueType::Bump_Force, 2000, 8000},
    {ValueType::Rebound_Force, 2000, 8000},
    {ValueType::Anti_Roll_Bar_Force, 0, 10000},
    {ValueType::Braking_Torque, 2000, 9000},
    {ValueType::Length, 15, 35},
    {ValueType::Engine_Durability, 800, 2000},
    {ValueType::Gearbox_Durability, 300, 800},
    {ValueType::Tires_Durability, 300, 800},
};

/// Those of a forced-induction system and a nitro kit, fully upgraded.
constexpr Range kSystemRanges[] = {
    {ValueType::Power_Gain, 1.1f, 1.8f}, {ValueType::Spool_Up_Time, 0, 1500},
    {ValueType::Capacity, 0.5f, 10},     {ValueType::Charge, 0.5f, 10},
    {ValueType::Flow, 0.05f, 0.1f},      {ValueType::Power_Coefficient, 1, 1.5f},
};

// Reads each value through GetCarValue, so the ranges judge what the built car reports and not the
// tables behind it. A value out of range is noted by name and the rest are still checked.
void ExpectWithin(const BoughtCar& car, std::span<const Range> ranges)
{
    for (const Range& range : ranges) {
        EXPECT_THAT(car.GetCarValue(range.value).number, AllOf(Ge(range.low), Le(range.high)))
            << base::EnumName(range.value);
    }
}

// Holds a model's tables against one another before a car is built from them: points against
// class, class against catalogue, gears against gearing profile, and stage 0 of the choice parts
// against the model's own fields.
void ExpectSoundModel(const CarDefinition& model)
{
    EXPECT_EQ(model.enginePoints, 0);
    EXPECT_GE(model.points, 50);
    // The first entry of carTypes has to be the class that the points fall in. The catalogue
    // lookup below uses the same entry, so a model filed under another class is found out there.
    EXPECT_EQ(model.carTypes.at(0), ConvertCarClass::ConvertPointsInClass(model.points));
    EXPECT_THAT(model.coinsPrice, AllOf(Ge(2000), Le(5'000'000)));
    EXPECT_NE(model.VINGenerator, "General Motors") << "one of its prefixes is no valid VIN";
    EXPECT_NE(LoadCarOverview().GetCar(model.carName, model.carTypes[0]), nullptr);
    ExpectSoundEngine(model);
    for (const Component component : kCarComponents) {
        ExpectSoundStages(*model.FindParts(component));
    }

    // Index 0 holds reverse, with a negative ratio, and index 1 neutral, with zero. Forward gears
    // begin at kFirstGearIndex, so code that walks the ratios must not start at the front.
    const std::vector<float>& gears = model.gearboxSwaps.at(0).gears;
    EXPECT_LT(gears.at(0), 0);
    EXPECT_EQ(gears.at(1), 0);
    // std::greater asks for an order from high to low: 3.5, 2.1, 1.4 passes and 2.1, 3.5 fails.
    // Equal neighbours are let through.
    EXPECT_TRUE(std::is_sorted(gears.begin() + kFirstGearIndex, gears.end(), std::greater()));
    // The forward gears are copied into a vector of their own so that Each judges them without
    // reverse and neutral.
    EXPECT_THAT(std::vector(gears.begin() + kFirstGearIndex, gears.end()),
                testing::Each(AllOf(Ge(kLeastGearRatio), Le(kMostGearRatio))));
    EXPECT_EQ(LoadStockGearingProfile(model.carName).gears, gears);
    // The name of a swap stage is also the key by which its gearing profile is found, so the two
    // must be renamed together.
    for (const PartStageData& stage : model.gearboxParts.at(PartType::Gearbox_Swap)) {
        EXPECT_NE(FindGearingProfile(stage.stageName), nullptr) << stage.stageName;
    }
    // Reads the string in the first step of a part's stage 0, which stands for what the model
    // comes with. The three checks below tie it to the model's own field, so a change to one has
    // to be made to the other.
    const auto stockChoice = [&](Component component, PartType part) {
        return model.GetPartStageData(component, part, 0).stageDatas.at(0).valueString;
    };
    EXPECT_EQ(stockChoice(Component::Gearbox, PartType::Gearbox_Swap), model.gearboxSwap);
    EXPECT_EQ(stockChoice(Component::Drivetrain, PartType::Differential), model.differential);
    EXPECT_EQ(stockChoice(Component::Drivetrain, PartType::Layout), model.drivetrainSwap);
}

// Builds the model with all stages, a turbo and nitro, and checks that the sum of its upgrades
// stays inside the limits. Electric models go through the same build and skip only the system
// ranges.
void ExpectSoundFullBuild(const CarDefinition& model)
{
    const BoughtCar car = PrepareCar(
        model.carName, {.stages = kMostStages, .system = Component::Turbo, .nitro = true});
    EXPECT_TRUE(ValidateCar(car));
    if (car.GetEngine().engineType != Component::ElectricEngine) ExpectWithin(car, kSystemRanges);
    EXPECT_TRUE(car.IsSuspnesionMaxUpgrade());
    // With the suspension at its top, the spring values that the car reports are those of its
    // tune, and a new car's tune is the model's. No tolerance is given, so the numbers must be
    // carried over unchanged.
    for (const ValueType type : kSpringValues) {
        EXPECT_EQ(car.GetCarValue(type).number, model.suspensionTune.GetValue(type));
    }
    EXPECT_LE(car.GetEngine().rpm, 10000);
    EXPECT_GE(car.gearbox.shiftDuration, 0.05f);
    // The three tyre limits here are the ends of kStockRanges as well: upgrades may bring a car up
    // to 0.01 slip, 1.99 force or 0.4 width, but not past them.
    EXPECT_GE(car.tires.slipLong, 0.01f);
    EXPECT_LE(car.tires.forceLong, 1.99f);
    EXPECT_LE(car.tires.width, 0.4f);
    // GetGearboxMaxValues has to name what a full build really reaches. The tolerances only leave
    // room for rounding as the steps add up.
    EXPECT_NEAR(car.gearbox.slipTorque, model.GetGearboxMaxValues().slipTorque, 0.01);
    EXPECT_NEAR(car.gearbox.shiftDuration, model.GetGearboxMaxValues().shiftDuration, 1e-4);
    // The full build must be able to hold 30 per cent more than its peak torque: a peak of 1,000
    // needs a slipTorque of at least 1,300. More power in the tables may therefore call for
    // stronger gearbox stages.
    EXPECT_GE(car.gearbox.slipTorque, 1.3f * vehicle::PeakTorque(RaceSettings(model, car).engine));
    EXPECT_EQ(*base::FromJson<BoughtCar>(base::ToJson(car)), car);
}

TEST(Roster, EveryModelIsSoundAndQuickerWithEveryStage)
{
    // Set up ahead of the first load in this test and read after the last model, so an error
    // logged for any of them on the way fails the test, even if all the figures are right.
    base::log::Capture errors;
    for (const CarName name : base::EnumValues<CarName>()) {
        SCOPED_TRACE(base::EnumName(name));
        const CarDefinition& model = LoadCarDefinition(name);
        ExpectSoundModel(model);
        ExpectSoundFullBuild(model);
        ExpectEveryStageQuicker(name, {});

        const BoughtCar stock = model.BuildCar({});
        ExpectWithin(stock, kStockRanges);
        EXPECT_THAT(stock.GetGearboxSwap().finalDrive, AllOf(Ge(3), Le(4.5f)));
        EXPECT_THAT(stock.suspension.suspensionTune.rimOffset, AllOf(Ge(0), Le(0.05f)));
        // Points are asked of the built car and of its definition, and the two must agree exactly.
        EXPECT_EQ(stock.GetCarPoints(), model.GetCarPoints());
        EXPECT_GE(model.slipTorque, 1.3f * vehicle::PeakTorque(TemplateSettings(model).engine));
        const vehicle::TimeSlip slip = DriveMile(stock);
        // Runs the same car with half the physics step. The quarter-mile time may move by half a
        // per cent, which is 0.06 s on 12 s; more would mean that times depend on the step and not
        // on the car.
        const auto halfStep = vehicle::RunStrip(
            RaceSettings(model, stock), {},
            {.finish = vehicle::Mark::QuarterMile, .step = vehicle::kStepSeconds / 2});
        EXPECT_NEAR(halfStep.ValueOr({}).At(vehicle::Mark::QuarterMile).time /
                        slip.At(vehicle::Mark::QuarterMile).time,
                    1, 0.005)
            << "half the step";
        // Holds the times stored with the model against the fresh run, with 2 per cent of room:
        // 0.24 s on 12 s. One index serves both, so kTimedDistances and the splits must keep the
        // same order. A change to the physics or the tables can put the stored times out, and the
        // tool named in the message is then to be run.
        for (std::size_t i = 0; i < kTimedDistances.size(); ++i) {
            const float time = slip.splits[i].time;
            EXPECT_NEAR(model.GetCarPerformance(kTimedDistances[i]).time, time, 0.02f * time)
                << "run holeshot-time-cars";
        }
    }
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST(Roster, EverySwapEngineIsSoundAndQuickerWithEveryStage)
{
    const EngineOverview& overview = LoadEngineOverview();
    // The counts are fixed, so a new engine means a new number here. ASSERT ends the test at once,
    // because the sum of chances below only makes sense over the full list.
    ASSERT_EQ(overview.engineGroups.size(), 4u);
    ASSERT_EQ(overview.EngineCount(), 111);

    float chances = 0;
    for (int index = 0; index < overview.EngineCount(); ++index) {
        const auto [swap, chance] = overview.GetEngineSwapForLuckyWheelInfo(index);
        SCOPED_TRACE(base::EnumName(swap.engineName));
        chances += chance;
        ExpectSoundEngine(swap);
        // Each engine goes into the same model, so a failure points at the engine's own stages and
        // not at the car around it.
        ExpectEveryStageQuicker(CarName::N_S14, {.engine = swap.engineName});

        // No system is named in the level, so the one found on the car must come from the engine
        // itself, as its systemInstall. At stage 3 its power must match the stored stage3Power,
        // which has to follow when the engine's steps are changed.
        const BoughtCar car = PrepareCar(CarName::N_S14, {.stages = 3, .engine = swap.engineName});
        EXPECT_EQ(car.GetEquipedEngineSystem(), swap.systemInstall);
        EXPECT_NEAR(car.GetEngine().power, swap.stage3Power, 0.01);
    }
    // The chances are percentages of one wheel and must make 100 together; the tolerance takes up
    // the rounding of 111 additions.
    EXPECT_NEAR(chances, 100, 0.01);
}

TEST(Roster, EverySystemMakesACarQuicker)
{
    // Both sides of the comparison are at stage 2, so the system is the only difference between
    // the cars.
    const vehicle::TimeSlip plain = DriveMile(PrepareCar(CarName::S_BRZ, {.stages = 2}));
    for (const Component system : {Component::Turbo, Component::Supercharger, Component::Procharger,
                                   Component::Nos, Component::Meth}) {
        SCOPED_TRACE(base::EnumName(system));
        ExpectQuicker(DriveMile(PrepareCar(CarName::S_BRZ, {.stages = 2, .system = system})),
                      plain);
    }
    // Here the nitro flag is tested by itself: no system is named, and both cars are at the same
    // default stages.
    ExpectQuicker(DriveMile(PrepareCar(CarName::BE_iX9, {.nitro = true})),
                  DriveMile(PrepareCar(CarName::BE_iX9, {})));
}

// Takes kCarClasses to run from the lowest class up, so the order of that list matters. Medians
// are compared, which lets single models overlap with a neighbouring class.
TEST(Roster, EachClassIsQuickerAndDearerThanTheOneBelow)
{
    const CarOverview& catalogue = LoadCarOverview();
    // Infinity and zero let the first class pass, as it has none below it.
    float timeBelow = INFINITY;
    int priceBelow = 0;
    for (const CarType carClass : kCarClasses) {
        SCOPED_TRACE(base::EnumName(carClass));
        const CarOverview::Models models = catalogue.GetCars(carClass);
        ASSERT_GE(models.size(), 8u);
        // The order by price is more than a matter of display here, because the median price below
        // is read from this list by index.
        EXPECT_TRUE(std::ranges::is_sorted(models, {}, &CatalogueEntry::coinsPrice));

        std::vector<float> times;
        for (const CatalogueEntry& entry : models) {
            const BoughtCar stock = LoadCarDefinition(entry.carName).BuildCar({});
            times.push_back(DriveMile(stock).At(vehicle::Mark::QuarterMile).time);
        }
        // The times are sorted apart from the models, so the median time and the median price may
        // belong to different cars. With 8 models the index is 4, the upper of the two in the
        // middle.
        std::ranges::sort(times);
        const std::size_t median = models.size() / 2;
        // std::exchange hands back the figure of the class below for the comparison and stores
        // this class's figure for the next turn.
        EXPECT_LT(times[median], std::exchange(timeBelow, times[median]));
        EXPECT_GT(models[median].coinsPrice, std::exchange(priceBelow, models[median].coinsPrice));
    }
}

TEST(Roster, TheCatalogueHasItsSpecialLists)
{
    const CarOverview& catalogue = LoadCarOverview();
    EXPECT_FALSE(catalogue.GetCars(CarType::Legendary).empty());
    EXPECT_NE(catalogue.GetCar(CarName::P_TaycanTS, CarType::Electric), nullptr);
    EXPECT_EQ(catalogue.GetCar(CarName::P_918, CarType::Electric), nullptr);
    ASSERT_EQ(catalogue.GetCars(CarType::Tutorial).size(), 3u);
    for (const CatalogueEntry& entry : catalogue.GetCars(CarType::Tutorial)) {
        EXPECT_EQ(entry.carTypes[0], CarType::Class_I);
    }

    // Works on a copy, as the loaded catalogue is const. With no tutorial list left, an opponent
    // must still be found, and it has to be the car at index 3 of Class_A.
    CarOverview withoutTutorial = catalogue;
    withoutTutorial.cars.erase(CarType::Tutorial);
    EXPECT_EQ(catalogue.GetCarIndex(CarType::Class_A, withoutTutorial.GetTutorialRandomOpponent()),
              3);

    base::log::Capture errors;
    // The tutorial list has three entries, so index 3 is just past its end. The lookup must give
    // null and log exactly one error that names the index.
    EXPECT_EQ(catalogue.GetCar(CarType::Tutorial, 3), nullptr);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("indexul 3 nu exista")));
}

}  // namespace
}  // namespace cars
