/*
 * Checks what the end of a race leaves in the save, without driving one. Finish sets up a race,
 * calls UpdateProfile with a chosen result and loads the save again from storage, so the
 * expectations on its return value see only what was really written. Toasts and reminder requests
 * are collected on the side, and they add up over all Finish calls of a test.
 */
#include "core/model/race_options.h"
#include "core/model/reminder_requests.h"
#include "core/player/saved_game.h"
#include "engine/storage/storage.h"
#include "race/model/race_progress.h"
#include "race/race_fixture.h"

namespace race {
namespace {

using core::GameType;
using core::NotificationType;
using menu::JobsType;

class ProgressTest : public RaceFixture {
protected:
    ProgressTest()
    {
        // Stores the player that RaceFixture prepared, so the save that Finish reads back has a
        // car and a profile even where the rule itself writes less.
        core::Player().SaveAll();
        core::ReminderRequests::send.Add(
            {&listener, [this](NotificationType type, float, bool) { reminders.push_back(type); }});
    }

    /// What is in the save after a half mile in this mode.
    core::SavedGame Finish(GameType mode, bool win)
    {
        support::SetUpRace({.mode = mode, .length = core::RaceLength::Half_Mile});
        // Set after SetUpRace and before the rule runs, so each win has a known box to hand out.
        RaceBuilder::raceRewardsHolder.rewardLootBox = garage::LootBoxType::Rare;
        UpdateProfile(win, {100, 1}, [this](const core::Notice& notice) {
            told.push_back(std::get<std::string>(notice.toast));
        });
        return core::SavedGame::Load(engine::LocalSave());
    }

    std::vector<std::string> told;  ///< The toasts that the rule handed on.
    std::vector<NotificationType> reminders;
    // Declared after `reminders`, hence destroyed before the vector that its callback fills.
    base::Owner listener;
};

TEST_F(ProgressTest, WinSavesPayQuestsStatisticsAndLootBox)
{
    core::SavedGame saved = Finish(GameType::QuickRace, true);

    // The totals include the {100, 1} that Finish hands over, on top of what the new player
    // already holds.
    EXPECT_EQ(saved.profile.coinsAmount, 2100);
    EXPECT_EQ(saved.profile.braskCoinsAmount, 6);
    EXPECT_EQ(saved.profile.distanceDrive, 0.5);
    EXPECT_EQ(saved.profile.inventory.LootBoxes(garage::LootBoxType::Rare), 1);
    EXPECT_EQ(engine::Prefs().GetInt("LootBox"), 2);
    EXPECT_EQ(
        saved.cars.GetCurrentCar().GetStatisticsPerformance(cars::CarPerformanceType::RaceWin), 1);
    EXPECT_EQ(saved.jobsDatas.at(base::Index(JobsType::WinRaces)).progress, 1);
    EXPECT_EQ(saved.jobsDatas.at(base::Index(JobsType::DistanceDriven)).progress, 0.5);
}

TEST_F(ProgressTest, OnlyWinsAdvanceTheSeriesTheLadderAndTheCareer)
{
    core::SavedGame saved;
    // Nine races, of which three are won and six lost. Each mode's counter must end at 1: the loss
    // before the win does not advance it, and the loss after does not take it back. The boxes
    // count the three wins.
    for (const bool win : {false, true, false}) {
        for (const GameType mode : {GameType::RaceSeries, GameType::Ladder, GameType::Career}) {
            saved = Finish(mode, win);
        }
    }
    EXPECT_EQ(saved.raceSriesData.currentOpponent, 1);
    EXPECT_EQ(saved.ladderData.GetRaceCounter(core::RaceLength::Half_Mile), 1);
    EXPECT_EQ(saved.careerData.raceCount, 1);
    EXPECT_EQ(saved.profile.inventory.LootBoxes(garage::LootBoxType::Rare), 3);
    EXPECT_EQ(core::Player().countLoseRace, 6);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(reminders.empty());
}

TEST_F(ProgressTest, TheSeriesLastWinAsksForTheReminderOfTheNext)
{
    // One win short of the end, so this win brings the count to kOpponentCount. The test above
    // shows that an earlier win asks for no reminder.
    core::Player().GetRaceSriesData().currentOpponent = modes::RaceSriesData::kOpponentCount - 1;
    EXPECT_EQ(Finish(GameType::RaceSeries, true).raceSriesData.currentOpponent,
              modes::RaceSriesData::kOpponentCount);
    EXPECT_THAT(reminders, testing::ElementsAre(NotificationType::RaceSeries));
}

TEST_F(ProgressTest, SpecialEventIsSavedAfterALossToo)
{
    core::Player().SetSpecialEvent({.currentOpponent = 7});
    // The win moves the opponent from 7 to 8; the loss that follows must still reach the save as
    // the race's status.
    EXPECT_EQ(Finish(GameType::SpecialEvents, true).specialEvents.value().currentOpponent, 8);
    EXPECT_EQ(Finish(GameType::SpecialEvents, false).specialEvents.value().raceStatus,
              modes::SpecialEventsRaceStatus::Lose);
}

TEST_F(ProgressTest, DailyBattleCostsLivesAndItsPrizeCarIsSaved)
{
    // The first loss takes the only life, and the second must leave 0 rather than -1. Race 8 is
    // the last, so the win after them earns the car.
    core::Player().GetDailyBattle() = {.lives = 1, .currentRace = 8};
    EXPECT_EQ(Finish(GameType::DailyBattle, false).dailyBattle.lives, 0);
    EXPECT_EQ(Finish(GameType::DailyBattle, false).dailyBattle.lives, 0);
    EXPECT_TRUE(told.empty());

    const core::SavedGame saved = Finish(GameType::DailyBattle, true);
    EXPECT_THAT(told, testing::ElementsAre("Congratulations, you won the car from the Daily "
                                           "Batlle, you can find it in your garage."));
    EXPECT_THAT(reminders, testing::ElementsAre(NotificationType::DailyBattle));
    EXPECT_EQ(saved.dailyBattle.currentRace, 9);
    EXPECT_EQ(saved.cars.Count(), 2);
    // The prize becomes the equipped car. It is of the same model as the fixture's, so only the id
    // tells the two apart.
    EXPECT_NE(saved.cars.equippedCar, "FIRST");
    EXPECT_EQ(saved.cars.GetCarName(), kPlayerModel);
}

}  // namespace
}  // namespace race
