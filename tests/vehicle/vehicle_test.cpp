/*
 * Steps a Vehicle by hand under chosen pedals, gears and settings, and checks its speed, engine
 * speed, gear and position. Running configures a car and Wait advances it by whole steps. Between
 * waits a test writes to car.input, where pedals stay as set until changed, while an upshift
 * request is used up by a step. The car carries its state from one wait to the next, so the phases
 * of a test depend on their order.
 */
#include "vehicle/vehicle.h"

#include <gmock/gmock.h>

#include "vehicle/road/road_car.h"
#include "vehicle/units.h"

namespace vehicle {
namespace {

Vehicle Running(const Settings& settings)
{
    Vehicle car;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(car.Configure(settings));
    return car;
}

void Wait(Vehicle& car, float seconds)
{
    // Rounds to the nearest whole step, so a quotient that falls just short of a whole number does
    // not lose one.
    for (long left = std::lround(seconds / kStepSeconds); left > 0; --left) {
        car.Step();
    }
}

/// The low-power set-up on which every car rolls up to the start line.
Settings RollIn(const RoadCar& kind, bool oneTallGear)
{
    Settings settings = TypicalSettings(kind);
    // The gear list is replaced before slot 1 is written below, so neutral holds a ratio of 3.5
    // with either list.
    if (oneTallGear) settings.transmission.gears = {-3.79f, 0, 0.6f};
    // In km/h, as the checks on the creeping speed show.
    settings.speedLimit = 5;
    settings.clutch = {.slipTorque = 500, .inertia = 0.25f};
    settings.engine.maxPower = settings.engine.electric ? 75 : 300;
    settings.engine.revLimiterRpm = 6250;
    settings.engine.inertia = 0.6f;
    settings.transmission.gears[1] = 3.5f;
    return settings;
}

TEST(Vehicle, EveryCarCreepsAtItsSpeedLimitAndStopsLevel)
{
    for (const RoadCar& kind : {RoadCar{kFrontWheelDrive, Motor::Petrol, 600, 20},
                                RoadCar{kRearWheelDrive, Motor::Diesel, 3500, 300},
                                RoadCar{kAllWheelDrive, Motor::Electric, 2490, 900}}) {
        for (const bool oneTallGear : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind.mass << " kg, tall gear " << oneTallGear);
            Vehicle car = Running(RollIn(kind, oneTallGear));
            car.input = {.throttle = kind.motor == Motor::Electric ? 0.075f : 0.25f,
                         .shiftUp = true};
            for (int step = 0; step < 2000; ++step) {
                car.Step();
                ASSERT_GE(car.Speed(), 0);
                ASSERT_LT(car.Speed() * kKmhPerMetrePerSecond, 5.3f);
            }
            EXPECT_NEAR(car.Speed() * kKmhPerMetrePerSecond, 5, 0.2);

            const double line = car.pose.z;
            // Assigning a whole new input also lets go of the throttle, and gear 0 is neutral.
            car.input = {.brakes = 1, .shiftInto = 0};
            Wait(car, 0.3f);
            EXPECT_EQ(car.Speed(), 0);
            // 5 km/h is 1.39 m/s. An even stop within 0.15 m takes about 0.22 s, which fits in the
            // 0.3 s waited.
            EXPECT_NEAR(car.pose.z - line, 0.15, 0.02);

            // Neutral passes nothing, whatever its slot holds.
            car.input = {.throttle = 1};
            Wait(car, 3);
            EXPECT_EQ(car.Speed(), 0);
            EXPECT_NEAR(car.Squat(), 0, 1e-3);
        }
    }
}

TEST(Vehicle, AnOnOffPedalHoldsTheLaunchWindow)
{
    for (const Motor motor : {Motor::Petrol, Motor::Electric}) {
        Vehicle car = Running(TypicalSettings({kRearWheelDrive, motor, 1400, 1200}));
        const float middle = car.PeakPowerRpm() - 200;
        for (int frame = 0; frame < 240; ++frame) {
            // The pedal is chosen once and then held for 2/30 s, so the engine speed swings about
            // the middle, by less than 300 rpm if the test is to pass. Frames 0 to 60, about 4 s,
            // go unchecked while it settles.
            car.input.throttle = car.Rpm() < middle ? 1 : 0;
            Wait(car, 2.f / 30);  // The driver sees each frame one frame late.
            if (frame > 60) {
                ASSERT_NEAR(car.Rpm(), middle, 300);
            }
        }
    }
}

TEST(Vehicle, AnAutomaticWaitsInNeutralThenShiftsUpAndDown)
{
    Settings settings;
    settings.transmission.automatic = true;
    Vehicle car = Running(settings);
    car.input.throttle = 1;
    Wait(car, 4);
    EXPECT_EQ(car.GearName(), "N");
    EXPECT_NEAR(car.Rpm(), settings.engine.revLimiterRpm, 200);

    car.input.shiftUp = true;
    car.Step();
    // The step takes the request and clears it, so another shift by hand needs a new one.
    EXPECT_FALSE(car.input.shiftUp);
    EXPECT_EQ(car.GearName(), "1");
    Wait(car, 15);
    EXPECT_GE(car.Gear(), 3);
    EXPECT_GT(car.Squat(), 0);

    car.input = {.brakes = 1};
    Wait(car, 1);
    // Squat changes sign: above 0 under power, below 0 under braking.
    EXPECT_LT(car.Squat(), 0);
    Wait(car, 10);
    EXPECT_EQ(car.Gear(), 1);
    EXPECT_EQ(car.Speed(), 0);
    // The car stands in first gear with the brakes on and the engine still idles, so the clutch
    // must have let go by itself.
    EXPECT_NEAR(car.Rpm(), settings.engine.idleRpm, 1);
}

TEST(Vehicle, AManualClutchHoldsTheCarUntilItIsLetIn)
{
    Settings settings;
    settings.clutch.automatic = false;
    Vehicle car = Running(settings);
    car.input = {.throttle = 1, .clutch = 0, .shiftUp = true};
    Wait(car, 3);
    EXPECT_EQ(car.Speed(), 0);
    car.input.clutch = 1;
    Wait(car, 8);
    EXPECT_EQ(car.Gear(), 1);
    // With the clutch in, the car settles at the limit of first gear and does not shift on, even
    // at full throttle.
    EXPECT_NEAR(car.Speed(), settings.TopSpeedInGear(1), 0.6);
}

TEST(Vehicle, NitroBurnsForItsChargeOverItsFlowWhateverTheCapacity)
{
    Settings settings;
    settings.nitro = {.capacity = 0, .charge = 0.5f, .flow = 0.1f};
    Vehicle car = Running(settings);
    car.input.boost = true;
    // A charge of 0.5 at a flow of 0.1 lasts 5 s, so it still burns at 4.9 s. Configuring again
    // must not refill it: after 0.2 s more it is empty, where a refill would have left about 0.48.
    Wait(car, 4.9f);
    EXPECT_TRUE(car.IsBurningNitro());
    ASSERT_TRUE(car.Configure(settings));
    Wait(car, 0.2f);
    EXPECT_FALSE(car.IsBurningNitro());
    EXPECT_EQ(car.NitroCharge(), 0);
}

TEST(Vehicle, SteersAndReverses)
{
    // Driven without Configure, so a Vehicle has to work with its default settings.
    Vehicle car;
    car.input = {.throttle = 0.3f, .steering = 0.1f, .shiftUp = true};
    Wait(car, 4);
    EXPECT_GT(car.pose.x, 0.5);
    EXPECT_GT(car.pose.heading, 0);

    Vehicle backing;
    // shiftInto names the gear to take, with -1 for reverse, where shiftUp asks for the next one
    // up.
    backing.input = {.throttle = 0.3f, .shiftInto = -1};
    Wait(backing, 4);
    EXPECT_EQ(backing.GearName(), "R");
    EXPECT_LT(backing.pose.z, -3);
}

}  // namespace
}  // namespace vehicle
