/*
 * Plays the dealer's showroom through its scene, starting from a player past the tutorial who owns
 * one car. Most tests first leave a record of the last drive in the preferences, then load the
 * scene and tap as a player would. Counters of the player and fields of RaceBuilder serve as
 * further input, so they are set before the load. Time has to run before the screen is read.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "core/model/cars.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "core/player_prefs_utils.h"
#include "engine/storage/storage.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/stage/car_stage.h"
#include "race/model/race_builder.h"
#include "support/game_test.h"

namespace garage {
namespace {

using core::GoBackToShoroom;
using core::Player;

class Dealer : public support::GameTest {
protected:
    void SetUp() override
    {
        Player().GetProfile().tutorialComplete = true;
        Player().AdNewCar(cars::LoadCarDefinition(cars::CarName::M_MX5o).BuildCar({}), "VIN", true);
    }

    // Writes the record before the load, because the showroom that comes up is meant to find it
    // there. Only the index varies; class and game type stay the same.
    void ReturnFromDriving(int index)
    {
        core::PlayerPrefsUtils::Write(GoBackToShoroom::kPreferenceKey,
                                      GoBackToShoroom{.indexCar = index,
                                                      .carClass = cars::CarType::Class_F,
                                                      .gameType = core::GameType::TestDrive});
        LoadScene("GarageShowroom");
        RunSeconds(1);
    }
};

TEST_F(Dealer, OpensOnTheCategoriesWhenTheDrivenCarIsNoLongerListed)
{
    ReturnFromDriving(999);
    EXPECT_TRUE(Shows("Choose a class"));
}

TEST_F(Dealer, PromotesParkingOnTheFifthReturnToANearlyFullGarage)
{
    Player().GetProfile().garageSpot = 2;
    // Four earlier visits make the coming one the fifth, and two spots with one car leave a single
    // spot free.
    Player().countShowroomEnter = 4;
    ReturnFromDriving(0);
    Tap("ParkingPopup > actionItem");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Parking Lots"));
}

TEST_F(Dealer, SellsTheCarInTheColoursThatItShows)
{
    ReturnFromDriving(3);
    const cars::CarName model = ShowroomManager::Required().CurrentCar().carName;
    // The purchase happens in this call, so the model is read beforehand and compared with the
    // player's current car afterwards.
    ShowroomManager::Required().Cinematic(true);

    const cars::BoughtCar& bought = Player().GetCars().GetCurrentCar();
    const cars::CarDesign& shown = cars::OpponentsDesign::Get().GetDesign(model, true);
    EXPECT_EQ(bought.carName, model);
    // Parsed colours are compared rather than texts, so two spellings of one hex value count as
    // equal.
    EXPECT_EQ(base::Color::FromHex(bought.GetBodyDesign().colors.at(0)),
              base::Color::FromHex(shown.GetBodyDesign().colors.at(0)));
    EXPECT_EQ(base::Color::FromHex(bought.carDesign.wheels.colors.at(0)),
              base::Color::FromHex(shown.wheels.colors.at(0)));
}

TEST_F(Dealer, ATestDriveIsSoloAndEndsAtTheDealerWhateverCameBefore)
{
    using race::RaceBuilder;
    // Leftovers of other modes: an opponent, a launch mode and a way back to tuning. The test
    // drive has to clear all three.
    RaceBuilder::opponent = race::Racer{.racerName = "Vargas"};
    RaceBuilder::perfectLaunchMode = true;
    engine::Prefs().SetInt(core::kGoBackToTuneKey, 1);
    ReturnFromDriving(3);

    Tap("testDriveButton");
    Tap("1/8 mile");
    Tap("TestDrivePopup > actionButton");
    Tap("Collect reward");
    EXPECT_EQ(RaceBuilder::gameType, core::GameType::TestDrive);
    EXPECT_FALSE(RaceBuilder::opponent.has_value());
    EXPECT_FALSE(RaceBuilder::perfectLaunchMode);
    EXPECT_FALSE(engine::Prefs().HasKey(core::kGoBackToTuneKey));
}

TEST_F(Dealer, NamesALoadingCarNoLongerThanTheStageIsOn)
{
    LoadScene("GarageShowroom");
    Tap("Class D");
    RunSeconds(0.3f);
    // Nothing below would prove anything if the car had already loaded, hence an assertion that
    // ends the test.
    ASSERT_TRUE(Shows("loading..."));
    const engine::Ref<CarStage> stage = engine::FindComponents<CarStage>().at(0);

    // The load is left to finish while the stage is inactive, so the label has to be cleared once
    // the stage is back.
    stage->Self().SetActive(false);
    RunSeconds(2);
    stage->Self().SetActive(true);
    RunSeconds(1);
    EXPECT_FALSE(Shows("loading..."));
}

}  // namespace
}  // namespace garage
