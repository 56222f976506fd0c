/*
 * Follows a bought car from its making to its validation: BuildCar and PrepareCar create it, its
 * own methods wear, repair, tune, order and paint it, JSON carries it, and ValidateCar judges it.
 * The fixture builds one car from a loaded model and captures the log, since some methods report a
 * problem there and return no failure. CompleteStage is tested apart, as it works on plain stage
 * lists.
 */
#include "cars/model/owned/bought_car.h"

#include <functional>

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/log.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/car_validation.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"

namespace cars {
namespace {

using Component = CarComponentType;
using testing::ElementsAre;
using testing::HasSubstr;

class OwnedCar : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so model has to stay above car,
    // which is built from it.
    const CarDefinition& model = LoadCarDefinition(CarName::S_BRZ);
    BoughtCar car = model.BuildCar("#102030", "#FF0000", "#C0C0C0", "#000000", "#111111", 0.3f);
    base::log::Capture errors;
};

TEST_F(OwnedCar, SplitsTheModelsPointsAndHalvesItsPrice)
{
    CarDefinition other = model;
    other.coinsPrice = 25001;
    // The engine takes a share of the model's points and the car's total stays the same: of 250
    // the engine gets 100, and of 80 it gets 50. Half of 25001 is 12500.5, and the value drops the
    // fraction.
    for (const auto& [points, ofEngine] : {std::pair{250, 100}, {100, 100}, {80, 50}}) {
        other.points = points;
        const BoughtCar built = other.BuildCar({});
        EXPECT_EQ(built.GetEngine().enginePoints, ofEngine);
        EXPECT_EQ(built.GetCarPoints(), points);
        EXPECT_EQ(built.currentValue, 12500);
    }
    EXPECT_EQ(car.GetPartStageData(Component::Gearbox, PartType::Clutch), (BoughtParts{-1, -1}));
    EXPECT_EQ(car.GetPartStageData(Component::Drivetrain, PartType::Layout), (BoughtParts{0, 0}));
}

TEST_F(OwnedCar, SurvivesJsonWithItsEnginesOrdersAndPaint)
{
    car = PrepareCar(
        CarName::S_BRZ,
        {.stages = 2.5f, .system = Component::Turbo, .nitro = true, .engine = Component::RO3},
        car.carDesign);
    car.AdOrderComponent(Component::Meth, "638000000000000000");
    car.AdNewBodyMaterial(
        {MaterialType::ChromePearl, {"#01020304", "#FFFFFF"}, {"_Color", "_Pearl"}});
    car.ReduceCarDamage(false);

    const std::string json = base::ToJson(car);
    const auto read = base::FromJson<BoughtCar>(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, car);
    EXPECT_FALSE(read->engines[0].HaveOrders());
    EXPECT_LT(json.size(), 32'000u) << "it has to fit into a room's player property";
}

TEST_F(OwnedCar, WearsAndIsRepairedWithinItsDurability)
{
    // Despite its name, damage counts what is left: it falls from durability towards 0. The two
    // ReduceCarDamage calls below take 80 from the gearbox together, and the engine, down from
    // 100, ends at 0.
    car.GetEngine().damage = 100;
    car.tires.damage = 80;
    car.ReduceCarDamage(false);
    EXPECT_TRUE(car.CheckCarDamage()) << "exactly one race is left";
    car.ReduceCarDamage(true);
    EXPECT_EQ(car.GetCarDamage(Component::Engine).current, 0);
    EXPECT_EQ(car.gearbox.damage, car.gearbox.durability - 80);
    EXPECT_FALSE(car.CheckCarDamage());

    car.ModifyCarDamage(1e6, Component::Gearbox, false);
    EXPECT_EQ(car.GetCarTotalDamage(), 30);
    // The flag outweighs the amount here: 0 with true still lifts the total from 30 to 70.
    car.ModifyCarDamage(0, Component::Engine, true);
    EXPECT_EQ(car.GetCarTotalDamage(), 70);
}

TEST_F(OwnedCar, ReadsAndOverwritesValues)
{
    // AdCarValue replaces the stored value, it doesn't add to it. The torque follows as 9550 * 100
    // / 6000 = 159.1667, rounded to two decimals.
    car.AdCarValue(ValueType::Power, 100);
    car.AdCarValue(ValueType::RPM, 6000);
    EXPECT_EQ(car.CalculateTorque(), 159.17f);

    // Mass is written to one part but read as a sum, so reading it and writing the result back
    // would count the suspension and differential twice.
    car.AdCarValue(ValueType::Mass, 1000);
    EXPECT_EQ(car.GetCarValue(ValueType::Mass).number,
              1000 + model.suspensionMass + model.differentialMass);
    car.AdCarValue(ValueType::Downforce, 999);
    EXPECT_EQ(car.chassis.downforce, model.downforce);
    car.AdCarValue(ValueType::Power_Coefficient, 1.5f);
    EXPECT_EQ(car.GetEquipedEngineNitro(), Component::Nos);
    EXPECT_EQ(car.GetPowerWithPowerCoefficient(), 150);

    EXPECT_EQ(car.GetCarValue(ValueType::Year), (CarValue{-1, ""}));
    EXPECT_EQ(car.GetCarValue(ValueType::Power_Gain), (CarValue{0, ""}));
    EXPECT_THAT(errors.Take(), ElementsAre("Masina: S_BRZ\nValueType: Power_Gain\n"));
}

TEST_F(OwnedCar, CountsARaceAtADistanceItHasNoResultFor)
{
    // Wins and races are counted apart from the timed results, so a distance without a result
    // still counts: one win and one loss give 2 races.
    car.performance.carPerformance.erase(CarPerformanceType::Half_Mile);
    EXPECT_EQ(car.GetCarPerformance(CarPerformanceType::Half_Mile), (PerformanceResult{-1, -1}));
    car.AdStatisticsPerformance(true, CarPerformanceType::Half_Mile);
    car.AdStatisticsPerformance(false, CarPerformanceType::One_Mile);
    EXPECT_EQ(car.GetStatisticsPerformance(CarPerformanceType::RaceWin), 1);
    EXPECT_EQ(car.GetStatisticsPerformance(CarPerformanceType::TotalRace), 2);
}

TEST_F(OwnedCar, AMechanicsStepGoesTheWayThatHelps)
{
    // The mechanic is handed the same 0.125 for each step, and the value type decides the sign:
    // less is better for shift time, drag and mass, more for grip and power. 0.125 is exact in
    // binary.
    const std::tuple<Component, PartType, ValueType, float> steps[] = {
        {Component::Gearbox, PartType::Shifter, ValueType::Shift_Duration, -0.125f},
        {Component::Chassis, PartType::Sideskirts, ValueType::Aero_Drag_Front_Cd, -0.125f},
        {Component::Chassis, PartType::Sideskirts, ValueType::Aero_Drag_Side_Cd, -0.125f},
        {Component::Chassis, PartType::Roof, ValueType::Mass, -0.125f},
        {Component::Tires, PartType::Compound, ValueType::Force_Coefficient_Long, 0.125f},
        {Component::TopEnd, PartType::Valves, ValueType::Power, 0.125f}};
    for (const auto& [component, part, type, change] : steps) {
        const float before = car.GetCarValue(type).number;
        car.UpdatePartFromHireMechanic(component, part, type, 1, 0.125f);
        EXPECT_FLOAT_EQ(car.GetCarValue(type).number, before + change) << base::EnumName(type);
        EXPECT_EQ(car.GetPartStageData(component, part), (BoughtParts{1, 1}));
    }
}

TEST_F(OwnedCar, AGearSetWithoutAProfileIsReportedAndChangesNothing)
{
    const BoughtCar before = car;
    car.UpdatePart(Component::Gearbox, PartType::Gearbox_Swap, ValueType::Gearbox_Swap, 1, -1,
                   "7 Speed Gearbox", true);
    EXPECT_EQ(car, before);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Masina: S_BRZ problema cutie")));
}

TEST_F(OwnedCar, ADeliveryIsEquippedOnlyIntoAnEmptyPlace)
{
    // An order is closed by RemoveOrderComponent, which is told what came as a nitro or a system.
    // Nos arrives first and is fitted; Meth finds the place taken, so it is bought but not fitted.
    const auto deliver = [&](Component type) {
        car.AdOrderComponent(type, "1");
        car.RemoveOrderComponent(type, model.GetEngineNitro(type), model.GetEngineSystem(type));
    };
    deliver(Component::Nos);
    deliver(Component::Meth);
    EXPECT_EQ(car.GetEquipedEngineNitro(), Component::Nos);
    EXPECT_TRUE(car.CheckIfEngineNitroIsBought(Component::Meth));
    EXPECT_EQ(car.GetOrderComponent(Component::Meth), nullptr);
    // HaveOrders stays true after both deliveries, so to learn whether one component is still on
    // order, ask GetOrderComponent, which gives null for Meth by now.
    EXPECT_TRUE(car.HaveOrders());

    car.RemoveOrderComponent(Component::Turbo, std::nullopt, std::nullopt);
    EXPECT_EQ(car.GetEquipedEngineSystem(), Component::None) << "nothing came";
}

TEST_F(OwnedCar, SwitchingSystemsMovesTheirStageIndexesInPoints)
{
    BoughtCarEngines& engine = car.GetEngine();
    engine.engineParts.at(Component::Turbo).at(PartType::Turbo_Case).equippedStage = 2;
    engine.engineParts.at(Component::Turbo).at(PartType::Wastegate).equippedStage = 0;
    engine.engineParts.at(Component::Supercharger).at(PartType::Pulley).equippedStage = 1;
    // The stages of the fitted system are added to the engine's points: 100 + 2 + 0 is 102.
    // Changing over takes the 2 off again and adds the pulley's 1, which gives 101.
    car.EquipEngineSystem(Component::Turbo);
    EXPECT_EQ(engine.enginePoints, 102);
    car.EquipEngineSystem(Component::Supercharger);
    EXPECT_EQ(engine.enginePoints, 101);
}

TEST_F(OwnedCar, PaintsTheMaterialThatIsShown)
{
    car.AdNewBodyMaterial({MaterialType::GlossPearl, {"#111111", "#222222"}, {"_Color", "_Pearl"}});
    // Index 1 is the second colour of the material shown, here the one just added; Gloss keeps its
    // #102030. A material the car lacks reads as black gloss.
    car.ChangeBodyColor("#ABCDEF", 1);
    EXPECT_THAT(car.GetBodyDesign().colors, ElementsAre("#111111", "#ABCDEF"));
    EXPECT_THAT(car.GetBodyDesign(MaterialType::Gloss).colors, ElementsAre("#102030"));
    EXPECT_EQ(car.GetBodyDesign(MaterialType::Wood), CarDesignData::Gloss("#000000"));

    car.SetNewDesignUnlock(DesignType::Lights);
    EXPECT_TRUE(car.IsDesignUnlock(DesignType::Lights) && car.IsDesignUnlock(DesignType::Body));
    EXPECT_FALSE(car.IsDesignUnlock(DesignType::LightTrail));
}

TEST_F(OwnedCar, AForgedCarIsRefused)
{
    ASSERT_TRUE(ValidateCar(car));
    EXPECT_FALSE(ValidateCar(*base::FromJson<BoughtCar>("{}")));

    // Each entry spoils one thing on a fresh copy, so a refusal is down to that change alone. NaN
    // is neither below a minimum nor above a maximum, so a check that just looks for values
    // outside the range would let it through.
    const std::function<void(BoughtCar&)> forgeries[] = {
        [](BoughtCar& forged) { forged.carName = CarName{171}; },
        [](BoughtCar& forged) { forged.carClass = CarType::SUV; },
        [](BoughtCar& forged) { forged.equippedEngine = -1; },
        [](BoughtCar& forged) { forged.gearbox.equippedGearbox = 1; },
        [](BoughtCar& forged) { forged.GetEngine().engineName = Component::Tires; },
        [](BoughtCar& forged) { forged.GetEngine().equippedEngineSystem = Component::Turbo; },
        [](BoughtCar& forged) { forged.GetEngine().equippedEngineNitro = Component::Nos; },
        [](BoughtCar& forged) { forged.GetEngine().rpm = 0; },
        [](BoughtCar& forged) {
            forged.GetGearboxSwap().gears = {-3, 0};
        },
        [](BoughtCar& forged) { forged.GetGearboxSwap().gears.back() = 0; },
        [](BoughtCar& forged) { forged.chassis.mass = -5000; },
        [](BoughtCar& forged) { forged.suspension.suspensionTune.camber = NAN; },
        [](BoughtCar& forged) { forged.tires.forceLong = 0; },
        [](BoughtCar& forged) { forged.points = INT_MAX; },
    };
    for (const auto& forge : forgeries) {
        BoughtCar forged = car;
        forge(forged);
        EXPECT_FALSE(ValidateCar(forged)) << "forgery " << &forge - forgeries;
    }
}

TEST(CompleteStage, AppendsTheLatestChangeOfEachValueInTheOrderFirstMet)
{
    const auto change = [](ValueType type, float amount) {
        return StageData{type, ValueAction::Ad, amount};
    };
    const std::vector<PartStageData> stages{
        {.stageDatas = {change(ValueType::Power, 10)}},
        {.stageDatas = {change(ValueType::RPM, 100), change(ValueType::Power, 20)}},
        {.stageDatas = {change(ValueType::Inertia, -0.01f)}}};
    EXPECT_EQ(CompleteStage(stages, 1), stages[1]);
    // Stage 2 keeps its own Inertia in front. Among the stages before it Power is met first, in
    // stage 0, but takes its latest value, 20 from stage 1; RPM follows. Stage 1 already holds
    // both Power and RPM, so above it gains nothing.
    EXPECT_THAT(CompleteStage(stages, 2).stageDatas,
                ElementsAre(change(ValueType::Inertia, -0.01f), change(ValueType::Power, 20),
                            change(ValueType::RPM, 100)));
}

}  // namespace
}  // namespace cars
