/*
 * Exercises the workshop that changes a bought car's parts, and the helper that prepares cars with
 * given stages. A Workshop works directly on the BoughtCar it is built with, so the tests keep
 * copies of the car and compare them with it after each series of moves. Stages are indexes from
 * 0, with kNoStage for none; BuyStage both acquires and fits a stage, while EquipStage needs one
 * that is already owned. The tests cover points, values, gear sets, condition and suspension tune.
 */
#include "cars/model/owned/workshop.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/prepared_car.h"

namespace cars {
namespace {

using Component = CarComponentType;

// Here stages is a count, so the valid stage indexes run from 0 to stages - 1.
struct Part {
    Component component;
    PartType type;
    int stages;
};

/// Every part that can be moved now.
std::vector<Part> PartsOf(BoughtCar& car)
{
    const Workshop workshop(car);
    std::vector<Part> parts;
    for (const Component component : base::EnumValues<Component>()) {
        // Systems that are not fitted are left out, because the random walk below asserts that its
        // purchases succeed.
        if (IsForcedInduction(component) && component != car.GetEquipedEngineSystem()) continue;
        if (IsNitro(component) && component != car.GetEquipedEngineNitro()) continue;
        for (const auto& [type, stages] : workshop.GetParts(component)) {
            parts.push_back({component, type, static_cast<int>(stages.size())});
        }
    }
    return parts;
}

TEST(Workshop, ValuesAndPointsDependOnlyOnWhatIsEquipped)
{
    // A fixed seed repeats the same walk in each run, so a failure can be reproduced.
    base::SeedRandom(5);
    const std::pair<CarName, Component> builds[] = {{CarName::S_BRZ, Component::StockEngine},
                                                    {CarName::V_XC90, Component::StockEngine},
                                                    {CarName::P_TaycanTS, Component::StockEngine},
                                                    {CarName::W_Beetle, Component::LT4}};
    for (const auto& [name, engine] : builds) {
        SCOPED_TRACE(base::EnumName(name));
        BoughtCar wandering =
            PrepareCar(name, {.system = Component::Procharger, .nitro = true, .engine = engine});
        // Copied before the first move, so that both cars start from the same state and differ
        // only in the path they take.
        BoughtCar direct = wandering;
        const std::vector<Part> parts = PartsOf(wandering);

        Workshop wanderer(wandering);
        // The walk goes up and down at random; part.stages is one past the last index, so this
        // relies on RandomInt leaving out its upper bound.
        for (int move = 0; move < 600; ++move) {
            const Part& part = base::RandomElement(parts);
            ASSERT_TRUE(
                wanderer.BuyStage(part.component, part.type, base::RandomInt(0, part.stages)));
        }
        Workshop builder(direct);
        // Goes straight to the stage where the walk ended, one purchase for each part. A part that
        // the walk did not touch can stand at kNoStage, which BuyStage refuses; the copy then
        // lacks it too, so the result is not asserted.
        for (const Part& part : parts) {
            builder.BuyStage(part.component, part.type,
                             wandering.GetPartStageData(part.component, part.type).equippedStage);
        }

        EXPECT_EQ(wandering.points, direct.points);
        EXPECT_EQ(wandering.GetCarPoints(), direct.GetCarPoints());
        EXPECT_EQ(wandering.GetGearboxSwap(), direct.GetGearboxSwap());
        EXPECT_EQ(wandering.GetEngine().engineSystem, direct.GetEngine().engineSystem);
        EXPECT_EQ(wandering.GetEngine().engineNitro, direct.GetEngine().engineNitro);
        for (const Part& part : parts) {
            // Compared without a tolerance: if stages were added and subtracted move by move,
            // rounding remainders could pile up over 600 moves and show here.
            for (const ValueType type : builder.ValuesOf(part.component, part.type)) {
                EXPECT_EQ(wandering.GetCarValue(type), direct.GetCarValue(type))
                    << base::EnumName(type);
            }
        }
    }
}

TEST(Workshop, AStageAddsItsStepsAndOnePointForEachStagePassed)
{
    const CarDefinition& model = LoadCarDefinition(CarName::S_BRZ);
    const auto& cams = model.GetAllPartStageData(Component::TopEnd, PartType::Camshaft);
    BoughtCar car = model.BuildCar({});
    const BoughtCar stock = car;
    Workshop workshop(car);

    // Preview must leave the car alone, yet return exactly what the purchase then makes of it.
    const BoughtCar preview = workshop.Preview(Component::TopEnd, PartType::Camshaft, 1);
    EXPECT_EQ(car, stock);
    ASSERT_TRUE(workshop.BuyStage(Component::TopEnd, PartType::Camshaft, 1));
    EXPECT_EQ(car, preview);
    // Stage 1 is the second stage, and steps add up: from the bare model the power gains the step
    // of cams[0] and that of cams[1].
    EXPECT_NEAR(car.GetEngine().power,
                model.power + cams[0].GetStageData(ValueType::Power)->valueFloat +
                    cams[1].GetStageData(ValueType::Power)->valueFloat,
                0.001);
    // From no stage to index 1 passes two stages, hence two points.
    EXPECT_EQ(car.GetEngine().enginePoints, stock.GetEngine().enginePoints + 2);

    // Index 2 passes three stages, hence three more points in car.points below; the two from the
    // camshaft were counted in enginePoints and do not appear there.
    ASSERT_TRUE(workshop.BuyStage(Component::Suspension, PartType::Suspension_Arms, 2));
    // The weight saved is booked on the suspension itself, and the chassis keeps its own mass.
    EXPECT_LT(car.suspension.mass, stock.suspension.mass);
    EXPECT_EQ(car.chassis.mass, stock.chassis.mass);
    EXPECT_EQ(car.points, stock.points + 3);
}

TEST(Workshop, RefusesWhatTheCarCannotTake)
{
    BoughtCar car = PrepareCar(CarName::S_BRZ, {.stages = 1});
    const BoughtCar before = car;
    Workshop workshop(car);
    // Compound stage 1 lies above what .stages = 1 has bought, and EquipStage does not buy on the
    // way.
    EXPECT_FALSE(workshop.EquipStage(Component::Tires, PartType::Compound, 1)) << "not bought";
    EXPECT_FALSE(workshop.BuyStage(Component::Tires, PartType::Compound, kNoStage));
    EXPECT_FALSE(workshop.BuyStage(Component::Suspension, PartType::Springs, 4));
    EXPECT_FALSE(workshop.BuyStage(Component::Turbo, PartType::Turbo_Case, 0)) << "no turbo";
    // The wing is not a part of the brakes, so the pair is refused even though both names exist.
    EXPECT_FALSE(workshop.BuyStage(Component::Brakes, PartType::Wing, 0));
    EXPECT_FALSE(workshop.InstallSystem(Component::Overcharge));
    // One comparison covers the six refusals: none may leave a half-made change behind.
    EXPECT_EQ(car, before);
}

TEST(Workshop, GearSetsComeWholeOnceEachAndKeepTheirTune)
{
    BoughtCar car = PrepareCar(CarName::W_Beetle, {});
    Workshop workshop(car);
    ASSERT_TRUE(workshop.BuyStage(Component::Gearbox, PartType::Gearbox_Swap, 2));
    EXPECT_EQ(car.GetCarValue(ValueType::Gearbox_Swap).text, "6 Speed Gearbox");
    EXPECT_EQ(car.GetGearboxSwap().gears, FindGearingProfile("6 Speed Gearbox")->gears);
    // GetGearboxSwap gives access to the fitted set itself, so this tune is stored with the
    // six-speed set.
    car.GetGearboxSwap().finalDrive = 3.5f;

    // Stage 1 was not bought by name; buying stage 2 brought it along.
    ASSERT_TRUE(workshop.EquipStage(Component::Gearbox, PartType::Gearbox_Swap, 1));
    EXPECT_EQ(car.gearbox.swap, "5 Speed Gearbox");
    ASSERT_TRUE(workshop.BuyStage(Component::Gearbox, PartType::Gearbox_Swap, 3));
    // Buying stage 3 must not add the earlier sets a second time. The assertion also guards the
    // index 2 used below.
    ASSERT_EQ(car.gearbox.gearboxSwaps.size(), 4u);
    EXPECT_EQ(car.GetGearboxSwap().ForwardGearCount(), 7);
    // The six-speed set still has its 3.5 after another set was fitted and a further one bought.
    EXPECT_EQ(car.gearbox.gearboxSwaps[2].finalDrive, 3.5f);
}

TEST(Workshop, SteppingDownNeverLeavesMoreThanFullCondition)
{
    BoughtCar car = PrepareCar(CarName::S_BRZ, {.stages = kMostStages});
    Workshop workshop(car);
    workshop.EquipStage(Component::BottomEnd, PartType::Oil_Pump, 0);
    workshop.EquipStage(Component::Gearbox, PartType::Clutch, 0);
    workshop.EquipStage(Component::Tires, PartType::Compound, 0);
    // Despite its name, damage counts the condition that is left, so 100 means a whole car.
    // Stepping down lowers the durability, and the condition must come down with it or the total
    // would pass 100.
    EXPECT_EQ(car.GetCarTotalDamage(), 100);

    // The durability rises again, but the condition stays at the level it was cut to.
    workshop.EquipStage(Component::Tires, PartType::Compound, 4);
    EXPECT_LT(car.tires.damage, car.tires.durability) << "stepping up again is no repair";
}

TEST(Workshop, OnlyASuspensionPartResetsTheSprings)
{
    BoughtCar car = PrepareCar(CarName::S_BRZ, {.stages = kMostStages});
    // A reference into the car, so the checks below see what the workshop does to the tune.
    SuspensionTune& tune = car.suspension.suspensionTune;
    tune.springForce = 20000;
    tune.camber = -2;
    Workshop workshop(car);
    workshop.EquipStage(Component::Brakes, PartType::Brake_Pads, 0);
    workshop.EquipStage(Component::Suspension, PartType::Springs, 0);
    // Neither the brake pads nor the step down to springs stage 0 touches the tuned force.
    EXPECT_EQ(tune.springForce, 20000);

    workshop.EquipStage(Component::Suspension, PartType::Springs, 3);
    EXPECT_EQ(tune.springForce, car.suspension.suspensionTuneDefault.springForce);
    // Only the spring force went back to its default; the camber set by hand is kept.
    EXPECT_EQ(tune.camber, -2);
}

TEST(PrepareCar, LevelsBetweenWholeStagesRiseSteadily)
{
    BoughtCar before = PrepareCar(CarName::N_S14, {});
    EXPECT_EQ(before, LoadCarDefinition(CarName::N_S14).BuildCar({}));
    // 0.25 is exact in binary, so the repeated addition gathers no rounding error.
    for (float stages = 0.25f; stages <= kMostStages; stages += 0.25f) {
        const BoughtCar car = PrepareCar(CarName::N_S14, {.stages = stages});
        EXPECT_GT(car.GetCarPoints(), before.GetCarPoints()) << stages;
        EXPECT_GT(car.GetPowerWithPowerCoefficient(), before.GetPowerWithPowerCoefficient())
            << stages;
        EXPECT_EQ(car.differential.drivetrain, "RWD");
        // Each level is measured against the one just before it, so a single flat or falling
        // quarter step fails the test.
        before = car;
    }
}

}  // namespace
}  // namespace cars
