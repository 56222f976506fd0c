/*
 * Checks the player's data at two levels. The first fixtures start a whole game on a temporary
 * folder, write or damage its save files, restart it and compare what was loaded, put aside or
 * told to the player. PlayerRules instead works on one running game with a single equipped car and
 * calls the player manager's rules for quests, promotions, fuel, engines and couriers. Player()
 * reaches the manager of the current game, so the restart tests fetch their data again after
 * Start.
 */
#include "core/player/player_manager.h"

#include <fstream>

#include "base/json.h"
#include "core/model/courier_type.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "core/model/player_settings.h"
#include "core/model/stored_time.h"
#include "core/player/saved_game.h"
#include "engine/audio/audio_output.h"
#include "engine/host/display.h"
#include "engine/storage/storage.h"
#include "online/model/held_stake.h"
#include "plain_car.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using cars::CarComponentType;
using menu::JobsType;
using tests::PlainCar;

/// A game on a data folder, which can be started any number of times.
class SavedPlayer : public testing::Test {
protected:
    void Start()
    {
        game.reset();
        support::DriverOptions options;
        options.game.dataFolder = folder.Path();
        game.emplace(options);
    }

    void StartWith(std::string_view save)
    {
        // The old game is closed before the file is replaced, so nothing it writes while closing
        // can land on top of the new save.
        game.reset();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Start reads it.
        std::ofstream(folder.Path() / "save.json") << save;
        Start();
    }

    // The unqualified exists is std::filesystem::exists, found through its path argument.
    bool Exists(std::string_view file) const { return exists(folder.Path() / file); }

    std::string Contents(std::string_view file) const
    {
        std::string text;
        engine::ReadWholeFile(folder.Path() / file, text);
        return text;
    }

    /// A scene with a toast, given time to slide in whatever it shows at once.
    void ShowScreens()
    {
        game->Instantiate("import QtQuick\nimport Kit\nimport core\nScreens {}");
        game->RunSeconds(0.5f);
    }

    // Declared before the game, so that it is destroyed after it: a closing game still has its
    // data folder.
    support::TemporaryFolder folder;
    std::optional<support::Driver> game;
    // A fragment without outer braces, to be joined with other sections into a full save.
    const std::string twoCars =
        R"("Cars":)" + base::ToJson(Cars{"A", {{"A", PlainCar()}, {"B", PlainCar()}}});
};

TEST_F(SavedPlayer, AFirstStartMakesANewPlayerAndWritesNothing)
{
    Start();
    EXPECT_THAT(Player().GetProfile().playerName, testing::MatchesRegex("Racer#[1-9][0-9]{3}"));
    EXPECT_EQ(Player().GetJobsDataPlayers().size(), 30);
    EXPECT_EQ(engine::display::FrameCap(), 30);

    // Neither name makes Save create a file. Rate data goes through SaveRate, as the next test
    // does it.
    Player().Save({"Rate", "Nonsense"});
    EXPECT_FALSE(Exists("save.json"));
}

TEST_F(SavedPlayer, ExactlyTheSavedSectionsSurviveARestart)
{
    Start();
    Profile& profile = Player().GetProfile();
    profile.tutorialComplete = true;
    // Neither 1234.1 nor the power of 99.9 below has an exact binary form, so the comparisons also
    // require floats to survive the text format unchanged.
    profile.coinsAmount = 1234.1f;
    profile.settings.fps30 = false;
    // Deliberately out of alphabetical order: Z must still be in front after loading, where a
    // sorted container would put A.
    for (const char* vin : {"Z", "A", "M"}) {
        Player().AdNewCar(PlainCar(99.9f), vin, true);
    }
    Player().GetCars().GetCar("A").GetEngine().orderComponents.emplace();
    Player().GetCareerData().UpdateData();
    Player().GetRateData().showFirstTime = true;
    // A copy, because the restart destroys the manager that holds the live data.
    const SavedGame before = Player().GetSavedGame();
    // The career is changed above but not named here, so its race count has to read 0 after the
    // restart.
    Player().Save({"Profile", "Nonsense", "Cars", "SpecialEvents"});
    Player().SaveRate();

    Start();
    EXPECT_TRUE(Player().GetProfile() == before.profile);
    EXPECT_TRUE(Player().GetCars() == before.cars);
    EXPECT_EQ(Player().GetCars().cars.front().first, "Z");
    EXPECT_FALSE(Player().GetRateData().CalculateRace());
    EXPECT_EQ(Player().GetCareerData().raceCount, 0);
    EXPECT_EQ(Player().GetSpecialEventsData(), nullptr);
    EXPECT_EQ(engine::display::FrameCap(), 60);
    EXPECT_FALSE(Exists("damaged"));
}

TEST_F(SavedPlayer, AnUnfinishedTutorialResetsOnlyTheProfileAndTheCars)
{
    // The profile lacks tutorialComplete, so its 7 coins give way to the starting 2000 and the two
    // cars are put aside, while the career's one race stays.
    StartWith("{" + twoCars + R"(,"Profile":{"coinsAmount":7},"Career":{"raceCount":1}})");
    EXPECT_EQ(Player().CoinsAmonut(), 2000);
    EXPECT_EQ(Player().GetCars().Count(), 0);
    EXPECT_EQ(Player().GetCareerData().raceCount, 1);
    EXPECT_TRUE(Exists("damaged/save.Cars.1.json")) << "no tutorial gives two cars";
}

TEST_F(SavedPlayer, TheCarsOutliveAMissingOrUnreadableProfile)
{
    // The missing profile has to come first: the damaged folder is not cleared between rounds, so
    // a file from the unreadable one would spoil the check for absence.
    for (const char* profile : {"", R"(,"Profile":["high"])"}) {
        StartWith("{" + twoCars + profile + "}");
        EXPECT_EQ(Player().GetCars().Count(), 2);
        EXPECT_EQ(Exists("damaged/save.Profile.1.json"), *profile != 0);
    }
}

TEST_F(SavedPlayer, ADamagedValueCostsOnlyItself)
{
    const std::string profile = R"({"tutorialComplete":true,"playerName":"Ada","rank":5,)"
                                R"("coinsAmount":"lots","settings":{"quality":"x","fps30":false}})";
    StartWith("{" + twoCars + R"(,"Profile":)" + profile + "}");
    EXPECT_EQ(Player().GetProfile().playerName, "Ada");
    EXPECT_EQ(Player().GetProfile().rank, 5);
    EXPECT_EQ(Player().CoinsAmonut(), 2000);
    EXPECT_EQ(Player().GetProfile().settings.quality, QualityType::Medium);
    EXPECT_EQ(engine::display::FrameCap(), 60);
    EXPECT_EQ(Player().GetCars().Count(), 2);
    // The whole section is kept as it was written, including the values that could be read.
    EXPECT_EQ(Contents("damaged/save.Profile.1.json"), profile);
}

TEST_F(SavedPlayer, APlayerIsToldOnceWhenProgressIsLostToDamage)
{
    constexpr std::string_view kNotice = "Your old save could not be read. It is kept aside.";
    const std::string good = "{" + twoCars + R"(,"Profile":{"tutorialComplete":true}})";
    const std::string lostProfile = "{" + twoCars + R"(,"Profile":"unreadable"})";
    const std::string badField =
        "{" + twoCars + R"(,"Profile":{"tutorialComplete":true,"rank":"x"}})";
    const std::string lostTutorial = "{" + twoCars + R"(,"Profile":{"tutorialComplete":"x"}})";
    struct Case {
        std::string save;
        std::string previous;
        bool told;
    };
    // The notice depends on progress being lost, not on damage alone. A good previous file makes
    // up for a ruined save or profile, and a bad rank costs one field; an unreadable tutorial flag
    // with no previous file, however, is told.
    const Case cases[] = {
        {"garbage", "", true},    {"", "garbage", true},    {lostProfile, "", true},
        {lostTutorial, "", true}, {"garbage", good, false}, {lostProfile, good, false},
        {badField, "", false},
    };
    for (int number = 0; const auto& [save, previous, told] : cases) {
        SCOPED_TRACE(number++);
        game.reset();
        // Leftovers of the previous case would change what the next start finds, so the damaged
        // folder and both saves go first. An empty text stands for an absent file.
        std::filesystem::remove_all(folder.Path() / "damaged");
        for (const auto& [file, text] :
             {std::pair{"save.json", save}, {"save.previous.json", previous}}) {
            std::filesystem::remove(folder.Path() / file);
            if (!text.empty()) std::ofstream(folder.Path() / file) << text;
        }
        Start();
        ShowScreens();
        EXPECT_EQ(game->Shows(kNotice), told);
        // Gives the first toast time to leave, so that a new set of screens would reveal a
        // repeated notice.
        game->RunSeconds(3);
        ShowScreens();
        EXPECT_FALSE(game->Shows(kNotice));
    }
}

// An online race's stake that a closed game left in its save.
TEST_F(SavedPlayer, AStakeLeftInTheSaveIsReturnedOnceAtTheNextStart)
{
    cars::BoughtCar raced = PlainCar();
    raced.fuellAmount -= 10;
    raced.tires.damage -= 20;
    raced.GetEngine().damage -= 50;
    online::CarBeforeRace before = online::CarBeforeRace::Of(PlainCar());
    // The snapshot comes from an unused car, and the VIN ties it to the worn one in the save.
    before.VIN = "A";
    const std::string raceCars = R"("Cars":)" + base::ToJson(Cars{"A", {{"A", raced}}}) +
                                 R"(,"Profile":{"tutorialComplete":true,"coinsAmount":700})";
    const std::string stake =
        base::ToJson(online::HeldStake{.entry = 100, .bets = 200, .car = before});
    std::string elsewhere = stake;
    // Swaps the first quoted A, three characters with its quotes, for a VIN that the player does
    // not own. Were it absent, replace would throw.
    elsewhere.replace(elsewhere.find(R"("A")"), 3, R"("Z")");
    struct Case {
        const char* name;
        std::string stake;
        std::string previousStake;
        float coins;
        bool carBack;
    };
    // From 700 coins, an entry of 100 and bets of 200 give 1000, even if the car has gone. A null
    // or unreadable stake pays nothing, although the previous file holds a valid one. The absurd
    // last stake adds just 100.
    const Case cases[] = {
        {"a stake", stake, "", 1000, true},
        {"a stake whose car has gone", elsewhere, "", 1000, false},
        {"no stake, where the previous file had one", "null", stake, 700, false},
        {"an unreadable stake, where the previous file had one", R"(["A"])", stake, 700, false},
        {"more than a race can take", R"({"entry":1e30,"bets":-5})", "", 800, false},
    };
    for (const auto& [name, saved, previous, coins, carBack] : cases) {
        SCOPED_TRACE(name);
        game.reset();
        std::filesystem::remove_all(folder.Path() / "damaged");
        std::ofstream(folder.Path() / "save.previous.json")
            << "{" << raceCars << R"(,"Stake":)" << (previous.empty() ? "null" : previous) << "}";
        StartWith("{" + raceCars + R"(,"Stake":)" + saved + "}");
        // The second round looks at the game after a restart, where a stake that was still in the
        // save would be paid out again.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(Player().CoinsAmonut(), coins);
            const cars::BoughtCar& car = Player().GetCars().GetCar("A");
            EXPECT_EQ(car.fuellAmount, carBack ? 100 : 90);
            EXPECT_EQ(car.tires.damage, carBack ? PlainCar().tires.damage : raced.tires.damage);
            EXPECT_EQ(car.GetEngine().damage,
                      carBack ? PlainCar().GetEngine().damage : raced.GetEngine().damage);
            EXPECT_FALSE(Player().GetSavedGame().stake);
            Start();
        }
        // Among these cases, only the unreadable stake begins with a bracket, and it alone has to
        // be put aside.
        EXPECT_EQ(Exists("damaged/save.Stake.1.json"), saved.starts_with("["));
    }
}

/// The recorder comes first, so that it outlives the game's sources.
class SaveWarnings : protected engine::AudioRecorder, public SavedPlayer {
protected:
    // Makes a new recording at each call and looks for a sample louder than 0.01 in either
    // direction, so faint noise does not count as a sound.
    bool Heard()
    {
        return std::ranges::any_of(Record(1),
                                   [](float sample) { return std::abs(sample) > 0.01f; });
    }

    /// The next write meets a full disk.
    void FillDisk() const
    {
        // On Linux a write to /dev/full fails with "no space left on device". The save goes
        // through this name before it becomes save.json, so the failure leaves the good file
        // alone.
        std::filesystem::create_symlink("/dev/full", folder.Path() / "save.json.new");
    }
};

TEST_F(SaveWarnings, AFailedWriteIsToldAtMostOnceAMinuteAndTheNextCatchesUp)
{
    constexpr std::string_view kWarning = "Progress could not be saved: the disk is full.";
    Start();
    Player().GetProfile().tutorialComplete = true;
    Player().Save({"Profile"});
    const std::string good = Contents("save.json");
    ShowScreens();
    // Changed in memory only. The three writes that follow fail, so the file keeps the old amount
    // until the last save.
    Player().CoinsAmonut() = 5000;

    // The second failure comes about 30 seconds after the first warning and stays silent; the
    // third comes more than 61 seconds after it and is told again.
    for (const float secondsSinceLast : {0, 30, 31}) {
        game->RunSeconds(secondsSinceLast);
        // The result is dropped: it takes up what was sounding before the failure, so that Heard
        // judges the time after it.
        Record(1);
        FillDisk();
        Player().Save({"Profile"});
        game->RunSeconds(0.5f);
        const bool told = secondsSinceLast != 30;
        EXPECT_EQ(game->Shows(kWarning), told) << secondsSinceLast;
        EXPECT_EQ(Heard(), told) << "the error sound";
        EXPECT_EQ(Contents("save.json"), good);
        // The failed save has to remove the link as well, or the next FillDisk would throw because
        // the name is taken.
        EXPECT_FALSE(Exists("save.json.new"));
    }
    // Names the cars alone, yet the coins of the profile come back after the restart: a section
    // whose write failed is written along with the next save.
    Player().Save({"Cars"});
    Start();
    EXPECT_EQ(Player().CoinsAmonut(), 5000);
}

class PlayerRules : public support::GameTest {
protected:
    PlayerRules() { player.AdNewCar(PlainCar(), "A", true); }

    // Initialised before the constructor's body, which already uses it, and before inventory,
    // which is taken from it.
    PlayerManager& player = Player();
    Inventory& inventory = player.GetProfile().inventory;
};

TEST_F(PlayerRules, ASecondManagerGivesWayToTheFirst)
{
    const engine::Object second = Instantiate(R"(Item { Script.type: "PlayerKeeper" })");
    RunFrames();
    EXPECT_FALSE(second);
    // The surviving manager still owns the car that the fixture added, so the newcomer has not
    // replaced its data.
    EXPECT_EQ(Player().GetCars().Count(), 1);
}

TEST_F(PlayerRules, AQuestStopsAtEachGoalUntilClaimedAndEndsBeforeItsLastLevel)
{
    const menu::JobsData::Helper quest{.numberOfLevels = 3, .baseMultiplicator = 5, .exponent = 2};
    const menu::JobsDataPlayer& record = player.GetJobsDataPlayer(JobsType::UseNitro);
    int badges = 0;
    player.questReached.Add([&] { ++badges; });

    // The goals match 5 x 1² and 5 x 2². Half a point short does not reach them, and 100 reaches
    // them but is cut to the goal. In the second round 19.5 is still too little, which would not
    // hold if the claimed 5 were counted on: 24.5 is past 20.
    for (const double goal : {5, 20}) {
        EXPECT_FALSE(player.UpdateJobs(JobsType::UseNitro, goal - 0.5, &quest));
        EXPECT_TRUE(player.UpdateJobs(JobsType::UseNitro, 100, &quest));
        EXPECT_FALSE(player.UpdateJobs(JobsType::UseNitro, 1, &quest));
        EXPECT_EQ(record.progress, goal);
        EXPECT_TRUE(player.CheckJobsToClaim());
        player.ClaimJobs(JobsType::UseNitro, 2, 15);
    }
    // With three levels there are two goals to claim, so even 1000 more reaches nothing.
    EXPECT_FALSE(player.UpdateJobs(JobsType::UseNitro, 1000, &quest));
    EXPECT_FALSE(player.CheckJobsToClaim());
    EXPECT_EQ(badges, 2);
    EXPECT_EQ(player.BraskCoinsAmonut(), 9);
    // Two claims of 15 experience make 30, past the 20 that rank 0 needs; one claim would not be
    // enough.
    EXPECT_EQ(player.GetProfile().rank, 1);
    // The test never calls Save, so reaching and claiming must have written both sections
    // themselves.
    EXPECT_TRUE(engine::LocalSave().Has("Jobs") && engine::LocalSave().Has("Profile"));
}

TEST_F(PlayerRules, AReachedQuestIsToldWithAToast)
{
    constexpr std::string_view kReached = "You've unlocked a new achievements!";
    const menu::JobsData::Helper quest{.numberOfLevels = 3, .baseMultiplicator = 5, .exponent = 2};
    Instantiate("import core\nScreens {}");
    RunFrames();
    // The first goal is 5: progress of 1 stays below it and shows no toast, and 10 more reaches
    // it.
    for (const double progress : {1, 10}) {
        const bool reached = player.UpdateJobs(JobsType::UseNitro, progress, &quest);
        RunSeconds(0.5f);
        EXPECT_EQ(Shows(kReached), reached) << progress;
    }
}

TEST_F(PlayerRules, EveryQuestCanBeReachedButTheOneWithoutADefinition)
{
    for (const JobsType type : base::EnumValues<JobsType>()) {
        // No quest is passed here, so the manager uses its own definitions, and 100 has to be
        // enough for the first goal of each defined one.
        EXPECT_EQ(player.UpdateJobs(type, 100), type != JobsType::Reserved) << base::EnumName(type);
    }
    EXPECT_EQ(player.GetJobsDataPlayer(JobsType::Reserved).progress, 0);
    EXPECT_EQ(player.GetJobsDataPlayer(JobsType::JoinDiscord).progress, 1);
}

TEST_F(PlayerRules, PromotionsFallDueAtTheirThresholdsAndShowOnce)
{
    // Pointers to members let one loop test rules that differ only in their counter, threshold and
    // shown flag. For the fuel popup, 9 lost races are too few, 10 are enough, and the flag then
    // silences it.
    struct Case {
        bool (PlayerManager::*rule)() const;
        int PlayerManager::*counter;
        int threshold;
        bool PlayerManager::*shown;
    };
    using P = PlayerManager;
    const Case cases[] = {
        {&P::CanShowFuellPopup, &P::countLoseRace, 10, &P::showFuellPopup},
        {&P::CanShowJoinDiscord, &P::countRace, 25, &P::showJoinDiscord},
        {&P::CanShowAdOffer, &P::countEnter, 5, &P::showAdOffer},
        {&P::CanShowParkingPopup, &P::countShowroomEnter, 5, &P::showParkingPopup},
        {&P::CanShowCourierPopup, &P::countUpgradeEnter, 5, &P::showCourierPopup},
    };
    player.AdNewCar(PlainCar(), "B", false);
    player.GetCars().AdOrderComponent(CarComponentType::Turbo, "0");
    for (const auto& [rule, counter, threshold, shown] : cases) {
        player.*counter = threshold - 1;
        EXPECT_FALSE((player.*rule)());
        player.*counter = threshold;
        EXPECT_TRUE((player.*rule)());
        player.*shown = true;
        EXPECT_FALSE((player.*rule)());
    }
}

TEST_F(PlayerRules, ARunningRefillClockIsLeftAlone)
{
    const cars::BoughtCar& car = player.GetCars().GetCurrentCar();
    // The first use starts ten minutes. The second, five minutes later, finds 300 seconds left and
    // must not start them anew. By the third the time has run out, so a new ten minutes begin.
    for (const double secondsLeft : {600, 300, 600}) {
        player.ReduceFuellAmount(10);
        EXPECT_EQ(SecondsUntil(car.nextRefillDate), secondsLeft);
        Clock().Advance(5min);
    }
    // Three uses of 10 from a full 100. No frames run in the loop, and the clock alone has
    // refilled nothing.
    EXPECT_EQ(car.fuellAmount, 70);
}

TEST_F(PlayerRules, AStoredEngineIsSoldOrFittedOnlyOnce)
{
    inventory.engineTickets = 2;
    inventory.AdEngineData(CarComponentType::B16A);
    inventory.AdEngineData(CarComponentType::B16A);

    // Two engines of the same type are stored, so a call must take out one of them, not both. Once
    // the sale and the fitting have used them up, both calls are refused.
    EXPECT_TRUE(player.SellEngine(500, CarComponentType::B16A));
    EXPECT_TRUE(player.InstallNewEngine({}, CarComponentType::B16A));
    EXPECT_FALSE(player.SellEngine(500, CarComponentType::B16A));
    EXPECT_FALSE(player.InstallNewEngine({}, CarComponentType::B16A));

    // The refused calls cost and earn nothing: one sale lifts 2000 to 2500, and a single ticket is
    // spent.
    EXPECT_EQ(player.CoinsAmonut(), 2500);
    EXPECT_EQ(player.GetCars().GetCurrentCar().engines.size(), 2);
    EXPECT_EQ(inventory.engineTickets, 1);
    EXPECT_TRUE(inventory.engineDatas.empty());
}

TEST_F(PlayerRules, ACourierSpeedsUpTheOrdersOfEveryCar)
{
    cars::BoughtCar parked = PlainCar();
    parked.AdOrderComponent(CarComponentType::Nos, TicksFromNow(20h));
    player.AdNewCar(parked, "B", false);
    // Points into the stored car, so both upgrades must change this order in place.
    const auto* order = player.GetCars().GetCar("B").GetOrderComponent(CarComponentType::Nos);

    player.UpgradeCourier(CourierType::CourierOne);
    EXPECT_EQ(SecondsUntil(order->finishOrderTime), 8 * 3600);
    player.UpgradeCourier(CourierType::CourierTwo);
    // A negative time means that the order finished a minute ago and has nothing left to wait for.
    EXPECT_EQ(SecondsUntil(order->finishOrderTime), -60);
}

}  // namespace
}  // namespace core
