/*
 * Pins down the arithmetic and the refusals of the garage's rules, mostly by calling them directly
 * with small inputs and known results. Prices, refuelling, dyno curves and displayed car values
 * are computed from their arguments, with a manual clock where time matters. The last test needs a
 * player with a car, since it checks that a refused action gives its reason and leaves the garage
 * as it was.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/clock.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/bought_car.h"
#include "core/model/cars.h"
#include "core/model/fuel_type.h"
#include "core/model/player_settings.h"
#include "core/model/stored_time.h"
#include "core/model/team_names.h"
#include "core/player/player_manager.h"
#include "garage/model/blueprints_car.h"
#include "garage/model/car_price.h"
#include "garage/model/car_trade.h"
#include "garage/model/car_values.h"
#include "garage/model/dyno_curves.h"
#include "garage/model/free_spot.h"
#include "garage/model/refuelling.h"
#include "garage/model/repairs.h"
#include "support/game_test.h"
#include "vehicle/settings.h"

namespace garage {
namespace {

using cars::ValueType;
using core::FuellType;
using core::Player;
using core::PlayerTeamNames;

TEST(CarPrice, EachReductionAppliesToThePriceBeforeIt)
{
    // The reductions chain: 10000 less 5% is 9500, less 20% is 7600, less 25% is 5700. Taken from
    // the list price instead, the last two would be 8000 and 7500.
    const CarPrice all = CarPrice::Of(10000, PlayerTeamNames::BlackoutRacers, true);
    EXPECT_EQ(std::tie(all.team, all.normal, all.vip), std::tuple(9500, 7600, 5700));

    // Without a team reduction or the optional third argument the first two prices stay at 10000,
    // and only the VIP price drops, to 7500.
    const CarPrice none = CarPrice::Of(10000, PlayerTeamNames::NeonNights);
    EXPECT_EQ(std::tie(none.team, none.normal, none.vip), std::tuple(10000, 10000, 7500));
}

TEST(Refuelling, CreditsTheTimeAway)
{
    struct Case {
        int amount;
        // Seconds from now until the refill date; a negative number means that the date has
        // passed.
        double dueIn;
        int amountAfter;
        double nextIn;
        FuellType fuel = FuellType::Normal;
    };
    // Holds time still, so that seconds can be compared exactly.
    const base::ManualClock clock;
    // A period is 600 seconds and adds 10. Overdue by 3100, the car gets five whole periods, 20 +
    // 50 = 70, and the remaining 100 seconds count towards the next, which is due in 500. Being
    // due at all earns at least one period. The amount stops at 100, and then nothing is pending
    // and 0 is returned. Three billion seconds would overflow a 32-bit integer, and race fuel is
    // not refilled by time.
    for (const Case& each : std::initializer_list<Case>{
             {20, 45, 20, 45},
             {20, 0, 30, 600},
             {20, -600, 30, 600},
             {20, -3000, 70, 600},
             {20, -3100, 70, 500},
             {95, -1, 100, 0},
             {0, -3e9, 100, 0},
             {20, -3000, 20, 0, FuellType::Race},
         }) {
        SCOPED_TRACE(each.dueIn);
        cars::BoughtCar car{.fuellType = each.fuel,
                            .nextRefillDate = core::TicksFromNow(base::FromSeconds(each.dueIn)),
                            .fuellAmount = each.amount};
        EXPECT_EQ(CatchUpFuel(car, 600), each.nextIn);
        EXPECT_EQ(car.fuellAmount, each.amountAfter);
        // A result of 0 means that no refill is pending, so there is no date to compare.
        if (each.nextIn > 0) {
            EXPECT_EQ(core::SecondsUntil(car.nextRefillDate), each.nextIn);
        }
    }
}

TEST(Refuelling, StartsAPeriodWithoutCreditWhenNoneIsPending)
{
    // No refill date is set, so the call starts a full period of 510 seconds and leaves the fuel
    // at 50. Time before that call earns nothing.
    cars::BoughtCar car{.fuellAmount = 50};
    EXPECT_EQ(CatchUpFuel(car, RefillPeriod(PlayerTeamNames::NeonNights)), 510);
    EXPECT_EQ(car.fuellAmount, 50);
}

TEST(DynoCurves, ForcedInductionRaisesThePowerAndThePeaksButNotThePlottedTorque)
{
    const auto curve = vehicle::PowerCurve::Petrol(0.8f);
    const DynoCurves plain = DynoCurves::CalculateValues(curve, 200, 8000, 1);
    // The factor scales the peaks, 200 * 1.3 = 260, while the plotted torque of a point stays that
    // of the plain engine. The curve peaks at 0.8 of 8000 rpm, hence 6400.
    const DynoCurves boosted = DynoCurves::CalculateValues(curve, 200, 8000, 1.3f);

    ASSERT_EQ(plain.points.size(), 19U);
    EXPECT_EQ(plain.points.back().rpm, 7600);
    EXPECT_NEAR(plain.peakPower, 200, 0.01);
    EXPECT_EQ(plain.peakPowerRPM, 6400);
    EXPECT_NEAR(boosted.peakPower, 260, 0.01);
    EXPECT_FLOAT_EQ(boosted.peakTorque, plain.peakTorque * 1.3f);
    EXPECT_EQ(boosted.points[9].torque, plain.points[9].torque);
}

TEST(DynoCurves, BothUnitsStateTheSamePeakTorque)
{
    // Power in proportion to speed is one torque throughout: 263 ft-lb for 300 hp at 6000 rpm.
    const vehicle::PowerCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const DynoCurves curves = DynoCurves::CalculateValues(straight, 300, 6000, 1);
    // 263 ft-lb times 1.356 is about 356 Nm, so the two figures also check the conversion between
    // the units. The tolerances leave room for sampling and rounding.
    EXPECT_NEAR(curves.PeakTorqueIn(core::Unit::Metric), 356, 5);
    EXPECT_NEAR(curves.PeakTorqueIn(core::Unit::Imperial), 263, 4);
}

TEST(CarValues, CountOnlyForwardGears)
{
    const cars::CarDefinition& model = cars::LoadCarDefinition(cars::CarName::H_CivicTR);
    // Reverse and neutral must not be counted, whether the number is part of a text or a value and
    // whether the car is a model or owned.
    EXPECT_EQ(ValueOf(model, ValueType::Gearbox_Swap).text, "6 Speed Gearbox");
    EXPECT_EQ(ValueOf(model, ValueType::Number_Of_Gears).value, 6);
    EXPECT_EQ(ValueOf(model.BuildCar({}), ValueType::Number_Of_Gears).value, 6);
}

TEST(CarValues, DifferBetweenAModelAndAnOwnedCar)
{
    const cars::CarDefinition& model = cars::LoadCarDefinition(cars::CarName::H_CivicTR);
    const cars::BoughtCar car = model.BuildCar({});

    EXPECT_LT(ValueOf(model, ValueType::Power).value, ValueOf(car, ValueType::Power).value);
    EXPECT_EQ(ValueOf(model, ValueType::Power_Per_Tone), ValueOf(car, ValueType::Power_Per_Tone));
    // Two requests for a model's VIN give two different texts, so such a value cannot be used to
    // recognise the model.
    EXPECT_NE(ValueOf(model, ValueType::VIN), ValueOf(model, ValueType::VIN));
    EXPECT_EQ(PerformanceOf(model, ValueType::RaceWin), cars::LabelledText{});
    EXPECT_EQ(PerformanceOf(car, ValueType::RaceWin), (cars::LabelledText{"Race Win", "0"}));
    // A value that does not apply comes back as an empty DisplayedValue instead of failing.
    EXPECT_EQ(ValueOf(model, ValueType::Tires_Mass), cars::DisplayedValue{});
    EXPECT_EQ(ValueOf(car, ValueType::Spool_Up_Time), cars::DisplayedValue{});
}

TEST(CarValues, ListTheTopSpeedOfEveryGearButNeutral)
{
    vehicle::Settings settings;
    settings.engine.revLimiterRpm = 7000;
    settings.wheels.radius = 0.3f;
    settings.transmission.finalDrive = 3.5f;
    // At 7000 rpm the engine turns 733 radians a second; times 0.3 and divided by 3.5 that is 62.8
    // m/s for a ratio of 1. A ratio of -4 gives -15.7. Reverse gears are numbered outwards from
    // neutral, so the first entry is R2, and neutral is skipped, as its ratio of 0 cannot be
    // divided by.
    settings.transmission.gears = {-4, -2, 0, 1};
    EXPECT_THAT(TopSpeedsByGear(settings),
                testing::ElementsAre("R2: -15.7 m/s [-56.5 km/h | -35.2 mph]",
                                     "R1: -31.4 m/s [-113.1 km/h | -70.4 mph]",
                                     "D1: 62.8 m/s [226.2 km/h | 140.7 mph]"));
}

class GarageRefusals : public support::GameTest {
protected:
    GarageRefusals()
    {
        Player().AdNewCar(cars::LoadCarDefinition(cars::CarName::M_MX5o).BuildCar({}), "VIN", true);
    }

    // Looks the car up anew on each call, so a rule works on the car that is current when it runs.
    cars::BoughtCar& Car() { return Player().GetCars().GetCurrentCar(); }
};

TEST_F(GarageRefusals, SayWhyAndChangeNothing)
{
    struct Case {
        // Deferred, because the table is built before the tickets are taken away and the car is
        // worn.
        std::function<core::Verdict()> rule;
        std::string text;
        core::SFXType sound;
    };
    const Case cases[] = {
        {[] { return BuildFromBlueprints(BlueprintsCar::Get().cars.front()); },
         "You don't have enough blueprints.", core::SFXType::Error},
        {[this] { return RepairWithTicket(Car(), cars::CarComponentType::Engine); },
         "You don't have repair tickets!", core::SFXType::None},
        {[] {
             // Sets the spots to the number of cars, which leaves none free. This stays the last
             // case, so the full garage cannot become the reason for an earlier refusal.
             Player().GetProfile().garageSpot = Player().GetCars().Count();
             return RequireFreeSpot();
         },
         "You don't have enough space in your garage.", core::SFXType::Error},
    };
    Player().GetProfile().inventory.repairCarTickets = 0;
    // Wears the car first, so that a repair would have something to change. The level is recorded
    // after this and must be the same at the end.
    Car().ReduceCarDamage(false);
    const float engine = Car().GetCarDamage(cars::CarComponentType::Engine).current;
    for (const auto& [rule, text, sound] : cases) {
        const core::Verdict verdict = rule();
        EXPECT_FALSE(verdict.allowed) << text;
        // std::get throws if the toast does not hold a text, which fails the test as well.
        EXPECT_EQ(std::get<std::string>(verdict.notice.toast), text);
        EXPECT_EQ(verdict.notice.sound, sound) << text;
    }
    EXPECT_EQ(Player().GetCars().Count(), 1);
    EXPECT_EQ(Car().GetCarDamage(cars::CarComponentType::Engine).current, engine);
}

}  // namespace
}  // namespace garage
