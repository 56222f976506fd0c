/*
 * Feeds JSON sections to a SavedGame and checks what becomes of good, damaged and edited data.
 * ReadSection answers with a Reading: after Unreadable the record is as it was, Partial goes with
 * something left out, and Complete also covers values that had to be brought into range.
 * SectionJson writes a record out again, which is how the stored format and the corrected values
 * are compared.
 */
#include "core/player/saved_game.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/json.h"
#include "cars/model/owned/car_validation.h"
#include "core/model/courier_type.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "core/model/team_names.h"
#include "plain_car.h"

namespace core {
namespace {

using Reading = SavedGame::Reading;
using testing::HasSubstr;

TEST(SavedGame, AProfileKeepsItsStoredFormat)
{
    // The expected nextRewardDate is 864,000,000,000 ticks below the tick count of the Unix epoch:
    // at 100 ns a tick, one day before the time set here.
    const base::ManualClock clock{base::DateTime(base::DateTime::kUnixEpochTicks)};
    SavedGame game;
    game.profile.playerName = "Ada";
    game.profile.coinsAmount = 0.1f;
    // Dropping .0 before a comma lets the expected text say 5 for a float written as 5.0.
    EXPECT_EQ(base::ReplaceAll(*game.SectionJson("Profile"), ".0,", ","),
              R"({"rank":0,"currentXp":0,"playerName":"Ada","garageSpot":3,"perfectLaunch":0,)"
              R"("tutorialComplete":false,"joinDiscord":false,"distanceDrive":0,)"
              R"("ladderOpponentNumbers":[0,0,0,0],"coinsAmount":0.1,"braskCoinsAmount":5,)"
              R"("courier":0,"team":0,"iapData":{"freeLootBoxTimer":"","nextVipRewardDate":"",)"
              R"("haveRemoveAds":false},"settings":{"unit":0,"language":1,"quality":2,)"
              R"("fps30":true,"sfx":true,"music":true},"inventory":{"WOFTickets":0,)"
              R"("dynoTickets":0,"carDiscount":0,"engineTickets":0,"repairCarTickets":0,)"
              R"("ticketsTournament":0,"newFreeSpinDate":"","gasTickets":[0,0,0],)"
              R"("lootBoxes":[0,0,0,0],"blueprints":[0,0,0,0],"engineDatas":[]},)"
              R"("firstTime":{"firstTimePopups":[]},"dailyReward":{"currentDay":0,)"
              R"("nextRewardDate":"621355104000000000"},)"
              R"("adOfferPlayerData":{"current":0,"nextDate":""}})");
}

TEST(SavedGame, AnUnreadableSectionLeavesItsRecordAlone)
{
    // The brackets balance, so this is well-formed JSON, but reading 100,000 levels by plain
    // recursion could use up the stack.
    const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& json :
         {std::string("null"), std::string("[1]"), std::string("7"),
          std::string(R"({"rank":"high"})"), std::string(R"({"coinsAmount":1e99})"), tooDeep}) {
        // Rank 5 is not the default 0, so a record that was reset instead of left alone would be
        // noticed.
        SavedGame game{.profile = {.rank = 5}};
        EXPECT_EQ(game.ReadSection("Profile", json), Reading::Unreadable) << json.substr(0, 30);
        EXPECT_EQ(game.profile.rank, 5);
    }
}

TEST(SavedGame, EditedValuesAreBroughtIntoRange)
{
    struct Case {
        const char* section;
        const char* edited;
        const char* expected;
    };
    // Values past a limit move to it: rank 900 becomes 149, and bets of 1e12 become 402653184.
    // Some limits depend on another field, as opponent 99 becomes 60 in team 9 while 20 becomes 19
    // in team 2. Other bad values fall back to a default (language 42 gives 1), and short lists
    // are filled up ([4] gives [4,0,0]). An unknown car clears the battle's date, and a stake with
    // bets of -1 is dropped whole, hence null.
    const Case cases[] = {
        {"Profile", R"({"rank":900,"unheardOf":1})",
         R"({"rank":149,"currentXp":0,"playerName":"Racer#)"},
        {"Profile", R"({"settings":{"language":42,"quality":-1}})", R"("language":1,"quality":2)"},
        {"Profile", R"({"inventory":{"gasTickets":[4],"lootBoxes":[-1,2,3,4,5]}})",
         R"("gasTickets":[4,0,0],"lootBoxes":[0,2,3,4])"},
        {"Profile", R"({"coinsAmount":-5,"braskCoinsAmount":1e30})",
         R"("coinsAmount":0,"braskCoinsAmount":1099511627776,)"},
        // What a long career earns is kept.
        {"Profile", R"({"coinsAmount":987654336,"braskCoinsAmount":40000004})",
         R"("coinsAmount":987654336,"braskCoinsAmount":40000004,)"},
        {"Career", R"({"currentTeam":12,"currentOpponent":99})",
         R"("currentTeam":9,"currentOpponent":60)"},
        {"Career", R"({"currentTeam":2,"currentOpponent":20})", R"("currentOpponent":19)"},
        {"RaceSeries", R"({"currentOpponent":11,"helpers":[{}]})",
         R"("currentOpponent":10,"helpers":[])"},
        {"SpecialEvents", R"({"lastOpponents":[7,-1]})", R"("lastOpponents":[2,0,0])"},
        {"DailyBattle", R"({"car":999,"finishDate":"5"})", R"("finishDate":"")"},
        {"DailyBattle", R"({"car":98,"carType":13,"finishDate":"5"})", R"("car":98,"carType":6)"},
        {"Jobs", R"([{"type":29,"level":2},{"type":77}])", R"({"type":28,"level":1,)"},
        {"Jobs", R"([{"type":29,"level":2},{"type":77}])", R"({"type":29,"level":2,)"},
        {"Stake", R"({"bets":1e12,"car":{"fuellAmount":900,"tires":-3}})",
         R"("bets":402653184,"car":{"VIN":"","fuellAmount":100,"engine":0,"gearbox":0,"tires":0})"},
        {"Stake", R"({"entry":0,"bets":-1})", "null"},
    };
    for (const auto& [section, edited, expected] : cases) {
        SavedGame game;
        EXPECT_EQ(game.ReadSection(section, edited), Reading::Complete) << edited;
        EXPECT_THAT(*game.SectionJson(section), HasSubstr(expected));
    }
}

TEST(SavedGame, ANameIsCutToTheLongestThatTheGameAllows)
{
    const auto repeated = [](std::string_view text, int times) {
        std::string whole;
        for (int i = 0; i < times; ++i)
            whole += text;
        return whole;
    };
    SavedGame game;
    // In UTF-8 this letter takes two bytes. Keeping 20 of them, 40 bytes, shows that the limit
    // counts characters and that the cut does not split one.
    const Profile edited{.playerName = repeated("é", 5'000'000)};
    EXPECT_EQ(game.ReadSection("Profile", base::ToJson(edited)), Reading::Complete);
    EXPECT_EQ(game.profile.playerName, repeated("é", 20));
}

TEST(SavedGame, CarsBeyondRepairAreLeftOutAndTheRestCanBeDriven)
{
    cars::BoughtCar muddled = tests::PlainCar();
    muddled.engines[0].equippedEngineSystem = cars::CarComponentType::Turbo;
    muddled.equippedEngine = 3;
    muddled.engines[0].rpm = 0;
    muddled.engines[0].engineName = cars::CarComponentType::Electrical;
    muddled.chassis = {};
    muddled.tires = {};
    // The equipped car is the empty one that gets left out, so reading must also choose another
    // car, or GetCurrentCar would have none to give.
    const Cars stored{.equippedCar = "shell", .cars = {{"shell", {}}, {"muddled", muddled}}};

    SavedGame game;
    EXPECT_EQ(game.ReadSection("Cars", base::ToJson(stored)), Reading::Partial);
    EXPECT_EQ(game.cars.Count(), 1);
    EXPECT_EQ(game.cars.GetCurrentCar().VIN, "muddled");
    EXPECT_EQ(game.cars.GetCarDataForTopbar().power, 100);
    EXPECT_TRUE(cars::ValidateCar(game.cars.GetCurrentCar()));
}

}  // namespace
}  // namespace core
