/*
 * Checks the rules that decide whether a player may race or pay, and that a new VIN is unique. A
 * CheckCondition rule returns a Verdict and shows nothing; core::Allowed turns a refused one into
 * a toast and, for fuel and repairs, raises refillNeeded or repairNeeded. The fixture gives the
 * player one car and listens to both events, so opened tells which screens were asked for, and in
 * what order.
 */
#include "base/random.h"
#include "cars/model/checks/check.h"
#include "cars/model/checks/check_condition.h"
#include "cars/model/checks/general.h"
#include "cars/model/owned/prepared_car.h"
#include "core/cards/top_bar.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens_fixture.h"

namespace cars {
namespace {

class Checks : public core::ScreensFixture {
protected:
    void SetUp() override
    {
        core::Player().AdNewCar(PrepareCar(CarName::S_BRZ, {}), "OWNED", true);
        Build("TopBar { id: bar; visible: true }");
        CheckCondition::refillNeeded.Add({&hub, [this] { opened += "refill "; }});
        CheckCondition::repairNeeded.Add({&hub, [this] { opened += "repair "; }});
    }

    static BoughtCar& Car() { return core::Player().GetCars().GetCurrentCar(); }

    /// Also waits for the toast to go, as it would swallow the next one.
    bool Toasts(std::string_view text)
    {
        RunSeconds(1);
        const bool shown = Shows(text);
        RunSeconds(3);
        return shown;
    }

    base::Owner hub;
    std::string opened;
};

TEST_F(Checks, FuelAndConditionOpenTheScreenThatPutsThemRight)
{
    // The limits themselves pass: 30 is enough for champions and 10 for the plain fuel check,
    // while 29 and 9 are refused.
    Car().fuellAmount = 30;
    EXPECT_TRUE(core::Allowed(CheckCondition::CheckFuellChampions()) &&
                core::Allowed(CheckCondition::CheckCarDamage()));
    Car().fuellAmount = 10;
    EXPECT_TRUE(core::Allowed(CheckCondition::CheckFuell()));
    EXPECT_EQ(opened, "");

    Car().fuellAmount = 29;
    const core::Verdict refused = CheckCondition::CheckFuellChampions();
    EXPECT_FALSE(refused.allowed);
    EXPECT_EQ(refused.notice.sound, core::SFXType::Error);
    EXPECT_FALSE(Toasts("You need a minimum of 30% of fuel to participate."))
        << "a rule shows nothing: the screen that asked tells the player";
    EXPECT_EQ(opened, "");
    EXPECT_FALSE(core::Allowed(refused));
    EXPECT_TRUE(Toasts("You need a minimum of 30% of fuel to participate."));
    Car().fuellAmount = 9;
    EXPECT_FALSE(core::Allowed(CheckCondition::CheckFuell()));
    EXPECT_TRUE(Toasts("You need to refill your car."));
    Car().tires.damage = 19;
    EXPECT_FALSE(core::Allowed(CheckCondition::CheckCarDamage()));
    EXPECT_TRUE(Toasts("You need to repair your car!"));
    // Two refills, not three: asking for the champions verdict raised nothing until that verdict
    // went through Allowed.
    EXPECT_EQ(opened, "refill refill repair ");
}

TEST_F(Checks, ASpecialEventNeedsFreeSpotsAndACarInItsRange)
{
    // One of the 3 spots holds the car from SetUp, which leaves 2 free: asking for 2 passes, for 3
    // fails.
    core::Player().GetProfile().garageSpot = 3;
    const int points = Car().GetCarPoints();
    EXPECT_TRUE(core::Allowed(CheckCondition::CheckParkingForSpecialEvents(2)));
    // Both ends of the range count as inside.
    EXPECT_TRUE(core::Allowed(CheckCondition::CheckSpecialEventsCondition({points, points})));

    EXPECT_FALSE(core::Allowed(CheckCondition::CheckParkingForSpecialEvents(3)));
    EXPECT_TRUE(Toasts("You need a minimum of 3 free spots in your garage!"));
    EXPECT_FALSE(core::Allowed(CheckCondition::CheckSpecialEventsCondition({2000, 2400})));
    EXPECT_TRUE(Toasts("You need a car that is between 2000-2400 points in order to race here!"));
}

TEST_F(Checks, PayingTakesOneCurrencyAndCountsTheBarDown)
{
    // A balance of 499.5 isn't rounded up to 500, while one equal to the price is enough. The
    // false given to Pay below picks Brask coins, and the 2 seconds let the counter reach 480.
    core::Player().CoinsAmonut() = 499.5f;
    core::Player().BraskCoinsAmonut() = 500;
    EXPECT_FALSE(Check::CheckCurrency(core::BuyType::Coins, 500));
    EXPECT_TRUE(Check::CheckCurrency(core::BuyType::Brask_Coins, 500));

    auto& bar = Get<core::TopBar>("bar");
    bar.Pay(false, 20);
    RunSeconds(2);
    EXPECT_EQ(core::Player().CoinsAmonut(), 499.5f);
    EXPECT_EQ(core::Player().BraskCoinsAmonut(), 480);
    EXPECT_EQ(bar.BraskCoinsCounting().DisplayText().GetText(), "480");
}

TEST_F(Checks, AVinThatIsTakenIsDrawnAgain)
{
    base::SeedRandom(7);
    const std::string taken = General::GenerateCarVIN(2017, "Mazda");
    core::Player().AdNewCar(Car(), taken, false);
    // The same seed makes the generator draw the taken VIN again, so a different result shows that
    // it was rejected because the player now has a car with it.
    base::SeedRandom(7);
    EXPECT_NE(General::GenerateCarVIN(2017, "Mazda"), taken);
}

}  // namespace
}  // namespace cars
