/*
 * Races cars down the strip with RunStrip and checks the times, speeds and errors that come back.
 * Several tests take TypicalSettings for a kind of car, alter a copy and compare it with the
 * unaltered car, so they state which way a setting must push the result and not an exact figure.
 * Others compare with road tests, repeat a run and match its state hash, or send extreme and
 * unusable settings through the same call.
 */
#include "vehicle/strip.h"

#include <functional>
#include <limits>
#include <random>

#include <gmock/gmock.h>

#include "vehicle/road/road_car.h"
#include "vehicle/road/road_test.h"

namespace vehicle {
namespace {

const RoadCar kHatchback{kFrontWheelDrive, Motor::TurboPetrol, 1350, 220};
const RoadCar kMuscleCar{kRearWheelDrive, Motor::Petrol, 1700, 390};
const RoadCar kRallyCar{kAllWheelDrive, Motor::TurboPetrol, 1500, 230};
const RoadCar kRunabout{kFrontWheelDrive, Motor::Petrol, 900, 55};

// A named alteration to a car's settings. The name labels failures, and for unusable settings it
// is also the text that the error must contain, so rewording it there can break the test.
struct Change {
    const char* name;
    std::function<void(Settings&)> apply;
};

// Takes the settings by value, so the caller's car stays as it was and changes tried in turn do
// not add up.
Settings Changed(Settings settings, const Change& change)
{
    change.apply(settings);
    return settings;
}

// Time to the quarter mile, with the run ended at that mark. The result is read without a check,
// so this is for cars that RunStrip accepts.
float QuarterMile(const Settings& car, const Driver& driver = {}, float step = kStepSeconds)
{
    return RunStrip(car, driver, {.finish = Mark::QuarterMile, .step = step})
        ->At(Mark::QuarterMile)
        .time;
}

TEST(Strip, MatchesPublishedRoadTests)
{
    const auto errors = SortedErrors(RunRoadTests());
    // Also guards the indexing below, which needs at least one error. The list is sorted, so with
    // 14 entries the median check reads index 7 and back() is the worst.
    ASSERT_GE(errors.size(), 14u);
    EXPECT_LT(errors[errors.size() / 2], 3);
    EXPECT_LT(errors.back(), 7);
}

TEST(Strip, IsRepeatableAndHardlyDependsOnTheStep)
{
    for (const RoadCar& kind : {kHatchback, kMuscleCar, kRallyCar, kRunabout}) {
        const Settings car = TypicalSettings(kind);
        EXPECT_EQ(RunStrip(car)->stateHash, RunStrip(car)->stateHash);
        // A hash that ignored the run would pass the line above, so shifting 50 rpm earlier has to
        // alter it.
        EXPECT_NE(RunStrip(car)->stateHash, RunStrip(car, {.shiftRpmOffset = -50})->stateHash);
        Settings rated = car;
        rated.wheels.maxLoad = 1;
        EXPECT_EQ(RunStrip(rated)->stateHash, RunStrip(car)->stateHash) << "a rating is only kept";
        // Halving the step may move the time by half a percent: for a run of 12 s, that is 0.06 s.
        EXPECT_NEAR(QuarterMile(car, {}, kStepSeconds / 2) / QuarterMile(car), 1, 0.005);
    }
}

TEST(Strip, EveryUpgradeShowsOnTheClock)
{
    // Each entry is tried alone on front, rear and all-wheel drive, and has to gain time on all
    // three. An entry that helps just one kind of car does not belong here.
    const Change upgrades[] = {
        {"power", [](Settings& car) { car.engine.maxPower *= 1.05f; }},
        {"mass", [](Settings& car) { car.body.baseMass -= 40; }},
        {"grip", [](Settings& car) { car.wheels.forward.grip += 0.1f; }},
        {"slip", [](Settings& car) { car.wheels.forward.stiffness = 0.01f; }},
        {"width", [](Settings& car) { car.wheels.width += 0.03f; }},
        {"wheel mass", [](Settings& car) { car.wheels.mass -= 5; }},
        {"shifts", [](Settings& car) { car.transmission.shiftDuration -= 0.05f; }},
        {"flywheel", [](Settings& car) { car.engine.inertia *= 0.7f; }},
        {"drag", [](Settings& car) { car.aerodynamics.frontalDrag -= 0.04f; }},
        {"differential",
         [](Settings& car) {
             // Both ends are stiffened because the cars below differ in which axles they drive.
             car.frontDifferential.stiffness = car.rearDifferential.stiffness = 1;
         }},
        {"nitro", [](Settings& car) { car.nitro = {.charge = 1, .powerCoefficient = 1.2f}; }},
        {"boost",
         [](Settings& car) {
             // Switched on together with the gain, so the entry does not rely on the engine having
             // induction to begin with.
             car.engine.induction.enabled = true;
             car.engine.induction.powerGain += 0.1f;
         }},
    };
    for (const RoadCar& kind : {kHatchback, kMuscleCar, kRallyCar}) {
        const Settings stock = TypicalSettings(kind);
        for (const Change& upgrade : upgrades) {
            EXPECT_LT(QuarterMile(Changed(stock, upgrade)), QuarterMile(stock))
                << upgrade.name << " at " << kind.power << " kW";
        }
    }
}

TEST(Strip, EveryDrivingMistakeCostsTime)
{
    for (const RoadCar& kind : {kHatchback, kMuscleCar, kRallyCar, kRunabout}) {
        const Settings car = TypicalSettings(kind);
        const float perfect = QuarterMile(car);
        // Shifting 400 rpm early or 300 rpm late must already cost 0.03 s, which pins the default
        // shift point close to the best one.
        for (const float offset : {-1500.f, -400.f, 300.f, 5000.f}) {
            EXPECT_GT(QuarterMile(car, {.shiftRpmOffset = offset}), perfect + 0.03f) << offset;
        }
        EXPECT_GT(QuarterMile(car, {.launchRpmOffset = -9000}), perfect + 0.05f);
        // Reaction time is simply added to the clock: waiting 0.3 s gives a time 0.3 s longer, and
        // the run itself must not change.
        EXPECT_NEAR(QuarterMile(car, {.reactionTime = 0.3f}), perfect + 0.3f, 1e-3);
        EXPECT_GT(QuarterMile(car, Driver::WithSkill(0.2f)),
                  QuarterMile(car, Driver::WithSkill(0.7f)));
    }
}

TEST(Strip, TheLaunchFollowsTraction)
{
    const Settings rear = TypicalSettings(kMuscleCar);
    const auto sixtyFeet = [&](const Change& change) {
        // Sixty feet comes so early in the run that grip and weight on the driven wheels count for
        // more here than at the later marks.
        return RunStrip(Changed(rear, change))->At(Mark::SixtyFeet).time;
    };
    const float stock = RunStrip(rear)->At(Mark::SixtyFeet).time;
    for (const Change& better : std::initializer_list<Change>{
             {"all wheels", [](Settings& car) { car.torqueBias = kAllWheelDrive; }},
             {"anti-squat", [](Settings& car) { car.suspension.antiSquat = 1; }},
             {"track", [](Settings& car) { car.wheels.preset = kTrackFriction; }}}) {
        EXPECT_LT(sixtyFeet(better), stock) << better.name;
    }
    for (const Change& worse : std::initializer_list<Change>{
             {"front wheels", [](Settings& car) { car.torqueBias = kFrontWheelDrive; }},
             {"free wheelspin", [](Settings& car) { car.tractionControl = false; }},
             {"camber", [](Settings& car) { car.wheels.camber = -8; }},
             {"weak clutch", [](Settings& car) { car.clutch.slipTorque = 200; }}}) {
        EXPECT_GT(sixtyFeet(worse), stock) << worse.name;
    }
}

TEST(Strip, ABoostedOpponentIsFarQuickerThanItsTwin)
{
    const Settings stock = TypicalSettings(kRallyCar);
    Settings boosted = stock;
    // Power climbs to the very end of the range, so its peak falls on the limiter, as checked
    // below. The upshift moves up to 250 rpm short of the limiter to make use of that.
    boosted.engine.powerCurve = PowerCurve({{0, 0, 0, 1}, {1, 1, 0, 0.5f}});
    boosted.transmission.upshiftRpm = boosted.engine.revLimiterRpm - 250;
    // A capacity of 0 does not keep the charge of 10 from burning.
    boosted.nitro = {.capacity = 0, .charge = 10, .powerCoefficient = 2.5f};
    EXPECT_EQ(boosted.engine.PeakPowerRpm(), boosted.engine.revLimiterRpm);
    // If the stock car took 13 s, the boosted one would have to finish in under 11.05 s.
    EXPECT_LT(QuarterMile(boosted, Driver::Opponent()), 0.85f * QuarterMile(stock));
}

/// A car with each setting at one end or the other of the range that the game's data may use.
Settings ExtremeCar(std::mt19937& random)
{
    // Each call takes one number from the generator, so adding, removing or moving a draw changes
    // this car and those after it.
    const auto coin = [&] { return random() % 2 == 0; };
    const auto either = [&](float low, float high) { return coin() ? low : high; };
    Settings car;
    car.engine = {.electric = coin(),
                  .maxPower = either(20, 1430),
                  .revLimiterRpm = either(4500, 10000),
                  .inertia = either(0.05f, 0.6f),
                  .induction = {coin(), InductionType::Turbocharger, 1.8f, either(0, 1.5f)}};
    if (car.engine.electric) car.engine.powerCurve = PowerCurve::Electric();
    car.nitro = {.charge = either(0, 10), .powerCoefficient = 2.5f};
    // A multiple of the engine's own peak torque, so it has to come after the engine and its power
    // curve are set. Even the low end, 1.3, lets the clutch pass full torque with some to spare.
    car.clutch.slipTorque = either(1.3f, 20) * PeakTorque(car.engine);
    // The weakest engine is spared the two things that would rightly keep 3.5 t from moving at all.
    const bool strong = car.engine.maxPower > 20;
    // The list runs reverse, neutral, then the forward gears, so this leaves one tall forward
    // gear. coin() stands first so that a number is drawn for a weak engine too.
    if (coin() && strong) car.transmission.gears = {-3.79f, 0, 0.6f};
    car.transmission.finalDrive = either(3, 4.5f);
    car.transmission.shiftDuration = either(0.05f, 0.45f);
    // Follows the limiter drawn above, giving 4450 or 9950 rpm.
    car.transmission.upshiftRpm = car.engine.revLimiterRpm - 50;
    car.torqueBias = coin() ? kAllWheelDrive : either(0, 1);
    car.wheels = {.width = either(0.15f, 0.4f),
                  .mass = either(12, 35),
                  .forward = {either(0.01f, 1), either(1, 1.99f)},
                  .camber = either(0, 10),
                  .toe = strong ? either(0, -10) : 0};
    car.suspension = {either(15000, 60000), either(0.15f, 0.35f), either(2000, 8000),
                      either(2000, 8000), either(0, 1)};
    car.aerodynamics.downforce.fill(either(0, 3000));
    car.body.baseMass = either(600, 3500);
    car.body.centreOfMassHeight = either(0.4f, 0.7f);
    // The inner draw is made first, then the outer one picks 0 or its result: 0 comes up about
    // half the time, -0.48 and -5 about a quarter each.
    car.body.centreOfMassZ = either(0, either(-0.48f, -5));
    car.tractionControl = coin();
    return car;
}

TEST(Strip, TheEndsOfEveryRangeReachTheFinish)
{
    // The fixed seed gives the same 400 cars on each run, so the number in a failure message leads
    // back to the same car. Even numbers get the default driver and odd ones the opponent.
    std::mt19937 random(1);
    for (int i = 0; i < 400; ++i) {
        const Settings car = ExtremeCar(random);
        const auto slip = RunStrip(car, i % 2 == 0 ? Driver{} : Driver::Opponent());
        // Has to come first, because the checks below read through the result.
        ASSERT_TRUE(slip) << "car " << i << ": " << slip.Error();
        EXPECT_GT(slip->At(Mark::QuarterMile).time, 4) << "car " << i;
        // Gearing must still bound the speed at the mile: if top gear allows 60 m/s, the car has
        // to stay under 61.8.
        EXPECT_LT(slip->At(Mark::Mile).speed,
                  1.03f * car.TopSpeedInGear(car.transmission.TopGear()))
            << "car " << i;
    }
}

TEST(Strip, RefusesUnusableSettingsByName)
{
    // Ordered comparisons with NaN are false, and infinity counts as positive, so both would slip
    // past a plain check such as value <= 0.
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const Change& fault : std::initializer_list<Change>{
             {"base mass", [](Settings& car) { car.body.baseMass = 0; }},
             {"maximum power", [](Settings& car) { car.engine.maxPower = kNan; }},
             {"rev limiter", [](Settings& car) { car.engine.revLimiterRpm = kInfinity; }},
             {"shift duration", [](Settings& car) { car.transmission.shiftDuration = -1; }},
             {"camber", [](Settings& car) { car.wheels.camber = kNan; }},
             {"gear ratio", [](Settings& car) { car.transmission.gears[4] = 0; }},
             {"gear list", [](Settings& car) { car.transmission.gears.resize(2); }},
             {"power curve", [](Settings& car) {
                  car.engine.powerCurve = PowerCurve({{0, 0}});
              }}}) {
        // The fault goes into default settings, which must be usable themselves, or the error
        // could name something else.
        const auto slip = RunStrip(Changed({}, fault));
        ASSERT_FALSE(slip) << fault.name;
        EXPECT_THAT(slip.Error(), testing::HasSubstr(fault.name));
    }
}

}  // namespace
}  // namespace vehicle
