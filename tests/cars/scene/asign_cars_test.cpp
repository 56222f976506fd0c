/*
 * Puts car models on a track and checks how an owned car's values reach the vehicle: its physics
 * settings, driver figures, wheels and smoke. Most tests go through Assemble, which runs the steps
 * before and after the cinematic in that order; the one-step form and the later step are also
 * called alone. Results depend on who drives and on state outside the car, namely the player's
 * profile, chooseCarTutorial and RaceBuilder::gameType, so tests set these before they assemble.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/car_settings.h"
#include "cars/scene/car_motion.h"
#include "cars/scene/scene_car_test.h"
#include "core/model/fuel_type.h"
#include "core/model/player_settings.h"
#include "core/model/race_options.h"
#include "vehicle/strip.h"

namespace cars {
namespace {

using AsignCarsTest = SceneCarTest;

// Of the four cases only one gets the fixed values: an opponent met while the tutorial is
// incomplete and chooseCarTutorial is off. Changing any one of the three conditions gives the car
// its own values back.
TEST_F(AsignCarsTest, OnlyTheFirstTutorialOpponentGetsTheFixedPowerGripAndBalance)
{
    BoughtCar car = PrepareCar(kModel, {});
    car.GetEngine().power = 500;
    car.fuellType = core::FuellType::Race;
    const struct {
        bool player, tutorialComplete, chooseCarTutorial, fixed;
    } cases[] = {{true, false, false, false},
                 {false, false, false, true},
                 {false, false, true, false},
                 {false, true, false, false}};
    for (const auto& side : cases) {
        core::Player().GetProfile().tutorialComplete = side.tutorialComplete;
        core::Player().chooseCarTutorial = side.chooseCarTutorial;
        const VehicleController& vehicle = Assemble(car, side.player);
        const vehicle::Settings& settings = vehicle.Settings();
        // Race fuel brings the car's 500 up to 530. The fixed opponent gets 280 instead, whatever
        // its own power and fuel.
        EXPECT_EQ(settings.engine.maxPower, side.fixed ? 280 : 530);
        EXPECT_EQ(settings.wheels.forward.grip, side.fixed ? 1.7f : car.tires.forceLong);
        // Comparing the result of == with the flag also demands that the other three cases have a
        // different centre of mass.
        EXPECT_EQ(settings.body.centreOfMassZ == -0.48f, side.fixed);
        EXPECT_EQ(RendererOf(vehicle).myDiver.ActiveSelf(), side.player);
        // Together with the line above, this asks for exactly one of the two driver figures to be
        // shown.
        EXPECT_NE(RendererOf(vehicle).opponentDriver.ActiveSelf(), side.player);
    }
}

TEST_F(AsignCarsTest, TheOneStepFormGivesACarItsOwnPowerAndItCanDrive)
{
    BoughtCar car = PrepareCar(kModel, {});
    car.GetEngine().power = 500;
    for (const bool ownTyres : {false, true}) {
        // With this flag off the tyres get the fixed 1.7, although the fixture has marked the
        // tutorial as complete. The power stays at the car's own 500 in both turns.
        core::Player().chooseCarTutorial = ownTyres;
        VehicleController& vehicle = Spawn();
        AsignCars::AsignCarForRace(vehicle, RendererOf(vehicle), car, false);
        EXPECT_EQ(vehicle.Settings().engine.maxPower, 500);
        EXPECT_EQ(vehicle.Settings().wheels.forward.grip, ownTyres ? car.tires.forceLong : 1.7f);
        Launch(vehicle);
        RunSeconds(2);
        EXPECT_GT(vehicle.SpeedKmh(), 30);
    }
}

TEST_F(AsignCarsTest, ADailyBattleOpponentShiftsLater)
{
    const BoughtCar car = PrepareCar(kModel, {});
    race::RaceBuilder::gameType = core::GameType::DailyBattle;
    // An opponent shifts up 50 rpm below the car's rpm and the player 250 below: at 7,000 that is
    // 6,950 against 6,750.
    EXPECT_EQ(Assemble(car, false).Settings().transmission.upshiftRpm, car.GetEngine().rpm - 50);
    EXPECT_EQ(Assemble(car, true).Settings().transmission.upshiftRpm, car.GetEngine().rpm - 250);
}

// An online rival's car is a player's, and races here as in its owner's game.
TEST_F(AsignCarsTest, OnlyAPlayersFullyUpgradedSuspensionRunsOnItsTune)
{
    for (const auto game : {core::GameType::QuickRace, core::GameType::QuickRaceMp}) {
        race::RaceBuilder::gameType = game;
        const bool rivalIsAPlayer = game == core::GameType::QuickRaceMp;
        for (const float stages : {0.f, 5.f}) {
            BoughtCar car = PrepareCar(kModel, {.stages = stages});
            car.suspension.suspensionTune.length = 11;
            // Lengths in the car's records are a hundred times those of the physics, so the tuned
            // 11 becomes 0.11. At stage 0 the tune must have no effect, and the car's plain
            // suspension length counts.
            const float tuned = stages > 0 ? 0.11f : car.suspension.length / 100;
            EXPECT_FLOAT_EQ(Assemble(car, true).Settings().suspension.springLength, tuned);
            EXPECT_FLOAT_EQ(Assemble(car, false).Settings().suspension.springLength,
                            rivalIsAPlayer ? tuned : car.suspension.length / 100);
        }
    }
    // gameType is static and outlives the test, so it's put back for those that follow.
    race::RaceBuilder::gameType = core::GameType::None;
}

TEST_F(AsignCarsTest, TheRimOffsetMovesBothSidesOutward)
{
    BoughtCar car = PrepareCar(kModel, {});
    car.suspension.suspensionTune.rimOffset = 0.04f;
    // A car that is only spawned keeps the model's own rim offset. The expected gain is thus the
    // difference: a model with 0.01 would move by 0.03, not by 0.04.
    const engine::Object stock = Spawn().Self();
    const engine::Object wide = Assemble(car, true).Self();
    RunFrames();
    for (const char* name : {"FL_WheelController", "FR_WheelController", "RR_WheelController"}) {
        const auto reach = [&](const engine::Object& model) {
            // Left and right wheels lie on opposite sides of x = 0, so the absolute value makes a
            // move outward count as a gain on either side.
            return std::abs(engine::Node(model.Find(name)).LocalPosition().x);
        };
        const float stockOffset = LoadCarDefinition(kModel).suspensionTune.rimOffset;
        EXPECT_NEAR(reach(wide) - reach(stock), 0.04f - stockOffset, 1e-5) << name;
    }
}

TEST_F(AsignCarsTest, ADieselSmokesByItsInjectorsAndThenItsDownpipe)
{
    for (const auto& [stages, soot] : {std::pair{0.f, 0.2f}, {2.f, 0.5f}}) {
        BoughtCar car = PrepareCar(kModel, {.stages = stages});
        car.GetEngine().engineType = CarComponentType::DieselEgnie;
        VehicleController& vehicle = Assemble(car, true);
        vehicle.Input().throttle = 1;
        RunFrames(2);
        EXPECT_FLOAT_EQ(vehicle.Self().Get<float>("sootIntensity"), soot);
        EXPECT_TRUE(RendererOf(vehicle).exhaustSmokes.at(0).ActiveSelf());

        // The quality counts when the car is assembled, so a second car is needed to see its
        // effect. Medium is put back for the next turn, which expects smoke again.
        core::Player().GetProfile().settings.quality = core::QualityType::VeryLow;
        EXPECT_FALSE(RendererOf(Assemble(car, true)).exhaustSmokes.at(0).ActiveSelf());
        core::Player().GetProfile().settings.quality = core::QualityType::Medium;
    }
}

TEST_F(AsignCarsTest, AnAssembledCarRunsItsHeadlessTimeAtAnyFrameRate)
{
    const BoughtCar car =
        PrepareCar(kModel, {.stages = 3, .system = CarComponentType::Turbo, .nitro = true});
    // The yardstick is a run as an opponent, in both the settings and the driver, to match the car
    // that is assembled with `false` below.
    const float expected = vehicle::RunStrip(RaceSettings(LoadCarDefinition(kModel), car, false),
                                             vehicle::Driver::Opponent())
                               ->At(vehicle::Mark::EighthMile)
                               .time;
    for (const int rate : {20, 60}) {
        SetFramesPerSecond(rate);
        VehicleController& vehicle = Assemble(car, false);
        vehicle.Input().throttle = 1;
        RunSeconds(3.5f);
        Launch(vehicle);
        vehicle.Input().boost = true;
        RunSeconds(std::floor(expected));
        // Time has run to the last whole second before the expected finish, and the rest is worked
        // out from the present speed. If 7.4 s is expected, the car runs for 7 s, and 11 m left at
        // 27.5 m/s add 0.4 s. The length of a frame thus doesn't blur the result.
        const double left = vehicle::kMetresPerMile / 8 - NoseZ(vehicle);
        const double speed = vehicle.Simulation().Speed();
        EXPECT_NEAR(std::floor(expected) + left / speed, expected, 0.1) << rate;
    }
}

TEST_F(AsignCarsTest, UnusableValuesAreReportedAndLeaveTheCarAsItWas)
{
    BoughtCar car = PrepareCar(kModel, {});
    car.GetEngine().rpm = -1;
    VehicleController& vehicle = Spawn();
    AsignCars::AsignCarAfterCinematic(vehicle, car, true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("rev limiter")));
    // The refused settings must not be applied in part: the limiter is still the one that the
    // spawned model came with.
    EXPECT_EQ(vehicle.Settings().engine.revLimiterRpm, LoadCarDefinition(kModel).RPM);
}

}  // namespace
}  // namespace cars
