/*
 * Checks the rules around the races of each mode: what an entry costs, when it is refused, what a
 * win pays and what is saved. The tests change the state behind Player(), call the mode's free
 * functions, and then look in one of two places. RaceBuilder holds the race that was set up last,
 * in static members, and Saved() shows what has reached the storage. Several tests depend on state
 * left by their own earlier steps, so the order of their calls matters.
 */
#include "cars/model/values/get_car_values.h"
#include "core/model/race_options.h"
#include "core/model/reminder_requests.h"
#include "core/model/stored_time.h"
#include "core/model/toasts.h"
#include "core/player/saved_game.h"
#include "engine/storage/storage.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/career/career_rules.h"
#include "modes/model/career/career_story.h"
#include "modes/model/daily_battle/daily_battle_rules.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_series/race_series_rules.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/special_events/special_event_rules.h"
#include "modes/model/tournament/tournament_rules.h"
#include "modes/modes_fixture.h"
#include "race/model/race_builder.h"
#include "services/localization/localization.h"

namespace modes {
namespace {

using core::Player;
using race::RaceBuilder;

// Loads a fresh copy from the storage at each call, so a check on it fails if a rule changed the
// player in memory but did not save.
core::SavedGame Saved()
{
    return core::SavedGame::Load(engine::LocalSave());
}

using ModeRulesTest = ModesTest;

TEST_F(ModeRulesTest, ASeriesIsSortedByPowerPerToneAndItsRacesPayNoLootBox)
{
    // The finish date alone would leave five hours, so a result of 0 or less must come from the
    // missing rivals.
    Player().GetRaceSriesData().finishDate = core::TicksFromNow(std::chrono::hours(5));
    EXPECT_LE(SeriesSecondsLeft(), 0) << "a series without rivals has expired";

    RenewRaceSeries();
    EXPECT_EQ(SeriesSecondsLeft(), 86'400);
    // The projection looks up each rival's ladder car and compares its power per tone, weakest
    // first. Equal values count as sorted.
    EXPECT_TRUE(std::ranges::is_sorted(
        Saved().raceSriesData.helpers, {}, [](const RaceSriesData::Helper& rival) {
            const cars::BoughtCar& car = BuildOpponent::GetLadderOpponentCar(rival.numberToExtract);
            return cars::GetCarValues::CaluclatePowerPerTone(car.GetPowerWithPowerCoefficient(),
                                                             car.GetWeight());
        }));
    // A single race could lack a box by luck, hence the hundred builds.
    for (int i = 0; i < 100; ++i) {
        BuildSeriesRace();
        ASSERT_EQ(RaceBuilder::raceRewardsHolder.rewardLootBox, garage::LootBoxType::None);
    }
    EXPECT_EQ(RaceBuilder::raceLength, Player().GetRaceSriesData().helpers[0].raceLength);
}

TEST_F(ModeRulesTest, ASeriesPrizePaysAllItsPartsOnceItsRivalIsBeaten)
{
    RenewRaceSeries();
    RaceSriesData& series = Player().GetRaceSriesData();
    series.rewards[1] = {700, 3, garage::LootBoxType::Rare};
    // Prize 1 hangs on the rival at index 9. While `currentOpponent` is 9 he is still to be
    // beaten; at 10 he has been.
    series.currentOpponent = 9;
    EXPECT_FALSE(CanClaimSeriesPrize(1));
    series.currentOpponent = 10;
    ASSERT_TRUE(CanClaimSeriesPrize(1));

    Player().GetProfile().tutorialComplete = true;
    // Saving before the claim means that the 2700 coins read back below, 2000 + 700, were written
    // by the claim itself.
    Player().SaveAll();
    ClaimSeriesPrize(1);
    core::Profile profile = Saved().profile;
    EXPECT_EQ(profile.coinsAmount, 2700);
    EXPECT_EQ(profile.braskCoinsAmount, 8);
    EXPECT_EQ(profile.inventory.LootBoxes(garage::LootBoxType::Rare), 1);
    EXPECT_FALSE(CanClaimSeriesPrize(1));
}

TEST_F(ModeRulesTest, TheBracketIsPlayedOutWhereverThePlayerSitsAndLoses)
{
    for (int trial = 0; trial < 32; ++trial) {
        // Each number of wins from 0 to 3 is tried eight times, since the player's seat may differ
        // from one bracket to the next.
        const int wins = trial % 4;
        ChampionsSinglePlayerData data = GenerateChampionsSinglePlayerData();
        for (int round = 0; round < kTournamentRounds && !data.defeated; ++round) {
            ASSERT_TRUE(LoadRunningTournament());
            const std::string rival = data.GetRacer()->racerName;
            EXPECT_NE(rival, Player().GetProfile().playerName);
            EnterTournamentResult(data, round < wins);
            // LoadRunningTournament reads the save, so each result has to be stored before the
            // next round, and the last one before the check that nothing is left to resume.
            data.Save();
        }
        EXPECT_FALSE(LoadRunningTournament());

        for (int round = 0; round < kTournamentRounds; ++round) {
            int playersPairs = 0;
            for (const auto& pair : PairsOf(data, round)) {
                // value() throws if a pair has no winner, so this also proves that the rounds
                // after the player's defeat were played out.
                const int winner = WinningSeat(data, round, pair).value();
                playersPairs += pair.isPlayer >= 0;
                // Seat 1 wins a pair without the player. In the player's pair, the exclusive or
                // keeps his seat while he wins and flips it when he loses: in seat 1 with one win,
                // round 0 gives 1 and round 1 gives 0.
                EXPECT_EQ(winner, pair.isPlayer < 0 ? 1 : pair.isPlayer ^ (round >= wins));
                EXPECT_FALSE(pair.firstRacer.racerName.empty());
            }
            // The player appears in one pair per round up to the one he loses, and in none after
            // it.
            EXPECT_EQ(playersPairs, round <= wins);
        }
    }
}

TEST_F(ModeRulesTest, ADamagedBracketIsNotResumed)
{
    using Data = ChampionsSinglePlayerData;
    // Each lambda has a type of its own; the unary plus turns them into plain function pointers,
    // so that one list can hold them. The damage covers a round below zero, a round whose
    // predecessors have no results, a seat that does not exist and a racer without data.
    for (void (*damage)(Data&) :
         {+[](Data& data) { data.round = -1; }, +[](Data& data) { data.round = 2; },
          +[](Data& data) { data.firstRounds[3].isPlayer = 7; },
          +[](Data& data) { data.firstRounds[0].secondRacer = {}; }}) {
        Data data = GenerateChampionsSinglePlayerData();
        damage(data);
        data.Save();
        EXPECT_FALSE(LoadRunningTournament());
    }
}

TEST_F(ModeRulesTest, ADailyBattleWithoutLivesCostsMoreWithEachWin)
{
    CreateDailyBattle();
    DailyBattleData& battle = Player().GetDailyBattle();
    EXPECT_EQ(DailyBattleRaceCost(), 0);
    battle.lives = 0;
    // The price is 5 for each win but at least 5, so none and one cost the same and eight cost 40.
    for (const auto& [won, cost] : {std::pair{0, 5}, {1, 5}, {4, 20}, {8, 40}}) {
        battle.currentRace = won;
        EXPECT_EQ(DailyBattleRaceCost(), cost);
    }

    // `currentRace` is still 8 from the loop, so 40 is exactly the price of this entry.
    Player().BraskCoinsAmonut() = 40;
    EnterDailyBattleRace();
    EXPECT_EQ(RaceBuilder::player.racerCar.carName, battle.car);
    // Both drive the battle's car, which leaves the driver to make the difference. The player's
    // own car is not used, and its fuel stays at 100.
    EXPECT_EQ(RaceBuilder::opponent->racerCar, RaceBuilder::player.racerCar);
    EXPECT_LT(RaceBuilder::opponent->reactionTime, DailyBattleTables::Get().reactionTimes[7].min);
    EXPECT_EQ(Car().fuellAmount, 100);
}

/// The toast that a verdict carries, as text.
std::string ToastOf(const core::Verdict& verdict)
{
    // The toast is either finished text or a notification type. A type is returned as the name of
    // its enumerator, so one table of strings can check both kinds.
    if (const auto* text = std::get_if<std::string>(&verdict.notice.toast)) return *text;
    return std::string(
        base::EnumName(std::get<core::InGameNotificationType>(verdict.notice.toast)));
}

TEST_F(ModeRulesTest, EntriesSayWhyTheyRefuseAndOnlySomeRefusalsSoundTheError)
{
    using enum core::SFXType;
    Player().GetCareerData().currentTeam = 3;
    const CareerTeam::Helper& rival = *NextCareerOpponent();
    ASSERT_GT(rival.bet, 0);
    // One coin short is refused for the money, and the exact bet gets as far as the class check.
    // The money is therefore checked first.
    Player().CoinsAmonut() = static_cast<float>(rival.bet - 1);
    const core::Verdict broke = CanEnterCareerRace();
    Player().CoinsAmonut() = static_cast<float>(rival.bet);
    const core::Verdict wrongClass = CanEnterCareerRace();

    // Without lives and with one win the race costs 5, so 4 brask coins fall one short. In the
    // next case a life makes the race free, and only the full garage stands in the way.
    Player().GetDailyBattle() = {.lives = 0, .currentRace = 1};
    Player().BraskCoinsAmonut() = 4;
    const core::Verdict noBraskCoins = CanEnterDailyBattleRace();
    Player().GetDailyBattle() = {.lives = 1, .currentRace = 8};
    Player().GetProfile().garageSpot = Player().GetCars().Count();
    const core::Verdict noRoom = CanEnterDailyBattleRace();
    const core::Verdict noTicket = PayTournamentEntry();
    // The tank is emptied last, so that a lack of fuel cannot be the reason for the refusals
    // above.
    Car().fuellAmount = 0;
    const core::Verdict noFuel = EnterRace(core::AnalyticsParameterName::QuickRace);

    const std::tuple<const core::Verdict&, std::string, core::SFXType> cases[] = {
        {broke, "You don't have enough Zeda Rezaz to enter the race.", Error},
        {wrongClass, "You need a car from class ", None},
        {noBraskCoins, "Not_Enoguh_Brask_Coins", None},
        {noRoom, "You don't have enough spaces in your garage.", None},
        {noTicket, "You don't have tickets!", None},
        {noFuel, "You need to refill your car.", Error}};
    for (const auto& [verdict, toast, sound] : cases) {
        EXPECT_FALSE(verdict.allowed) << toast;
        // Only the start is compared, because the text about the class goes on with the class that
        // is needed.
        EXPECT_TRUE(ToastOf(verdict).starts_with(toast)) << ToastOf(verdict);
        EXPECT_EQ(verdict.notice.sound, sound) << toast;
    }
    EXPECT_EQ(Car().fuellAmount, 0) << "a refused entry takes nothing";
}

TEST_F(ModeRulesTest, AnEntryThatGoesThroughSoundsTheRacesClick)
{
    Player().GetCareerData() = {};
    const std::pair<std::string_view, core::Verdict> entries[] = {
        {"quick race", EnterRace(core::AnalyticsParameterName::QuickRace)},
        {"career", EnterCareerRace()}};
    for (const auto& [mode, verdict] : entries) {
        EXPECT_TRUE(verdict.allowed) << mode;
        EXPECT_EQ(verdict.notice.sound, core::SFXType::ClickRace) << mode;
        EXPECT_EQ(ToastOf(verdict), "") << mode;
    }
    EXPECT_TRUE(CanEnterDailyBattleRace().allowed);
}

TEST_F(ModeRulesTest, SkippingTheSeriesWaitAndDrawingAnEventAskForTheirReminders)
{
    base::Owner listener;
    std::vector<std::pair<core::NotificationType, float>> reminders;
    core::ReminderRequests::send.Add(
        {&listener, [&](core::NotificationType type, float seconds, bool replace) {
             // A reminder for the series replaces the one before it; one for an event does not.
             EXPECT_EQ(replace, type == core::NotificationType::RaceSeries);
             reminders.emplace_back(type, seconds);
         }});
    RenewRaceSeries();
    SkipSeriesTime();
    AdvanceSpecialEvent();

    // Three calls lead to two reminders, so renewing the series asks for none. Skipping takes two
    // hours off the day, 86,400 - 7,200 = 79,200 seconds, with one second allowed for the running
    // clock.
    ASSERT_EQ(reminders.size(), 2);
    EXPECT_EQ(reminders[0].first, core::NotificationType::RaceSeries);
    EXPECT_NEAR(reminders[0].second, 86'400 - 7'200, 1);
    EXPECT_EQ(reminders[1].first, core::NotificationType::SpecialEvent);
    EXPECT_GT(reminders[1].second, 0);
}

TEST_F(ModeRulesTest, WonEventCarsAreCopiesThatCanBeClaimedOnlyOnce)
{
    Player().GetProfile().tutorialComplete = true;
    Player().SaveAll();
    AdvanceSpecialEvent();
    SpecialEventsData& event = *Player().GetSpecialEventsData();
    for (int race = 0; race < SpecialEventsData::kRaceCount; ++race) {
        if (event.needToMakeADecision) event.Continue();
        // The claim comes before the race's win is entered, so it is tried after every number of
        // wins short of the full event and must hand out nothing.
        EXPECT_EQ(ClaimEventCars(), 0);
        event.UpdateData(true);
    }
    EXPECT_EQ(ClaimEventCars(), 3);
    EXPECT_EQ(ClaimEventCars(), 0);

    const core::SavedGame saved = Saved();
    // Three event cars join the one that the player started with.
    EXPECT_EQ(saved.cars.Count(), 4);
    EXPECT_EQ(saved.specialEvents->raceStatus, SpecialEventsRaceStatus::ClaimedCar);
    EXPECT_TRUE(saved.jobsDatas.at(base::Index(menu::JobsType::CompleteSpecialEvent)).needToClaim);

    // The last car claimed is now the player's current one. A new plate on it must not show on the
    // event's opponent, which would happen if both shared one car.
    Car().carDesign.plateNumber = "MINE";
    EXPECT_EQ(Car().carName, EventOpponent(9).carName);
    EXPECT_NE(EventOpponent(9).racerCar->carDesign.plateNumber, "MINE");
}

TEST_F(ModeRulesTest, EachChapterIsDueAtItsPlaceUntilItHasBeenTold)
{
    const CareerStory& story = CareerStory::Get();
    CareerData& career = Player().GetCareerData();
    career.UpdateData();
    EXPECT_EQ(story.GetDueChapter(), 0) << "the tutorial's win must not skip the opening";

    std::vector<int> told;
    // The update stands in the loop's header, so `continue` still enters the next win. 300 wins
    // run past the end of the career, which is why no opponent is left afterwards.
    for (int race = 1; race <= 300; ++race, career.UpdateData()) {
        const int chapter = story.GetDueChapter();
        if (chapter == CareerStory::kNoChapter) continue;
        told.push_back(chapter);
        EXPECT_EQ(story.GetTeamToDisplay(chapter), career.currentTeam);
        EXPECT_FALSE(story.GetTextToDisplay(chapter, 0).sprite.empty());
        career.MarkDialog(chapter);
        // Marking a chapter as told must silence it at once, without waiting for the next win.
        EXPECT_EQ(story.GetDueChapter(), CareerStory::kNoChapter);
    }
    EXPECT_THAT(told, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(NextCareerOpponent(), nullptr);
}

TEST_F(ModeRulesTest, EveryTeamsDescriptionHasItsTranslations)
{
    services::SetLanguage("Tu");
    for (int team = 0; team < CareerOpponentNames::kTeamCount; ++team) {
        const std::string& english = BuildOpponent::GetCareerTeam(team).description;
        // The English text is itself the key of the lookup, so getting it back unchanged means
        // that no translation was found.
        EXPECT_NE(services::Localize(english), english);
    }
}

TEST(CareerCard, RatesAnOpponentByItsLeadInPower)
{
    using enum core::RaceDifficulty;
    // The upper limits are inclusive. Against a power of 200, a rival with 350 is Medium and one
    // with 350.5 is Hard; 500 is still Hard and 501 is Impossible. An equal rival is Medium, and
    // only a weaker one is Easy.
    for (const auto& [lead, difficulty] : {std::pair{-1.f, Easy},
                                           {0, Medium},
                                           {150, Medium},
                                           {150.5f, Hard},
                                           {300, Hard},
                                           {301, Impossible}}) {
        EXPECT_EQ(CalculateDifficulty(200 + lead, 200), difficulty) << lead;
    }
}

}  // namespace
}  // namespace modes
