/*
 * Books a finished race into the player's records. UpdateProfile is the main path: AdvanceMode
 * moves the game mode on and names the save section it touched, then wins, statistics, pay and
 * distance follow before a single save. The other entry points cover an ad's extra pay, a
 * forfeited daily battle and the driving that quests count. All of them read the race from
 * RaceBuilder, which must still describe the race that was just run.
 */
#include "race/model/race_progress.h"

#include "cars/model/checks/general.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "core/model/analytics_requests.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "core/model/reminder_requests.h"
#include "core/player/player_manager.h"
#include "engine/storage/storage.h"
#include "modes/model/career/career_data.h"
#include "modes/model/daily_battle/daily_battle_data.h"
#include "modes/model/ladder/ladder_data.h"
#include "modes/model/race_series/race_series_data.h"
#include "modes/model/special_events/special_events_data.h"
#include "race/model/race_builder.h"

namespace race {
namespace {

using cars::CarPerformanceType;
using core::GameType;
using core::Player;
using core::ReminderRequests;
using menu::JobsType;

/// The name of the save's section that a mode has changed; empty for none.
using Section = std::string_view;

struct Length {
    double miles;
    CarPerformanceType statistics;
};
/// By RaceLength.
constexpr std::array<Length, 4> kLengths{{{0.125, CarPerformanceType::Double_Quarter_Mile},
                                          {0.25, CarPerformanceType::Quarter_Mile},
                                          {0.5, CarPerformanceType::Half_Mile},
                                          {1, CarPerformanceType::One_Mile}}};

const Length& RacedLength()
{
    return kLengths.at(base::Index(RaceBuilder::raceLength));
}

void Pay(Reward reward)
{
    // Changes the balances in memory only; the callers save afterwards.
    Player().CoinsAmonut() += reward.coins;
    Player().BraskCoinsAmonut() += reward.braskCoins;
}

Section WinSeriesRace()
{
    // Counts the beaten opponent first and then compares, so the win that brings the counter to
    // kOpponentCount completes the series, and the reminder is sent in that same step.
    if (++Player().GetRaceSriesData().currentOpponent >= modes::RaceSriesData::kOpponentCount) {
        Player().UpdateJobs(JobsType::CompleteRaceSeries);
        ReminderRequests::send(core::NotificationType::RaceSeries, ReminderRequests::kDaySeconds,
                               false);
    }
    return "RaceSeries";
}

Section WinLadderRace()
{
    Player().UpdateJobs(JobsType::WinLadderRaces);
    Player().GetLadderData().IncrementRace(RaceBuilder::raceLength);
    return "Ladder";
}

Section WinCareerRace()
{
    modes::CareerData& career = Player().GetCareerData();
    // Comes before the analytics call, so the race count that is sent already reflects this win.
    career.UpdateData();
    Player().UpdateJobs(JobsType::WinCareerRaces);
    core::AnalyticsRequests::send(core::AnalyticsName::Career,
                                  {{core::AnalyticsParameterName::Race, career.raceCount}});
    return "Career";
}

void AwardRacedCar(const Teller& tell)
{
    const cars::BoughtCar& raced = RaceBuilder::player.racerCar;
    // The prize is built from the raced model's definition and design, with a VIN generated from
    // the raced car's year and generator, instead of handing over the raced car object itself.
    Player().AdNewCar(cars::LoadCarDefinition(raced.carName).BuildCar(raced.carDesign),
                      cars::General::GenerateCarVIN(raced.year, raced.VINGenerator), true);
    // Ahead of the quest, whose own toast would crowd this one out.
    tell(
        {"Congratulations, you won the car from the Daily Batlle, you can find it in your "
         "garage."});
    Player().UpdateJobs(JobsType::CompleteDailyBattle);
    ReminderRequests::send(core::NotificationType::DailyBattle, ReminderRequests::kDaySeconds,
                           false);
}

Section EndDailyBattleRace(bool win, const Teller& tell)
{
    modes::DailyBattleData& battle = Player().GetDailyBattle();
    // Only a win advances the battle, and the win that reaches kRaceCount awards the car.
    if (win && ++battle.currentRace >= modes::DailyBattleData::kRaceCount) AwardRacedCar(tell);
    // A loss takes one life and stops at zero: 1 becomes 0, and 0 stays 0.
    if (!win && battle.lives > 0) --battle.lives;
    return "DailyBattle";
}

Section EndSpecialEventRace(bool win)
{
    // There may be no special event data, in which case nothing is updated.
    if (modes::SpecialEventsData* event = Player().GetSpecialEventsData()) event->UpdateData(win);
    return "SpecialEvents";
}

Section AdvanceMode(bool win, const Teller& tell)
{
    const GameType mode = RaceBuilder::gameType;
    // Daily battles and special events also react to a loss, so they are handled before the check
    // that sends lost races away.
    if (mode == GameType::DailyBattle) return EndDailyBattleRace(win, tell);
    if (mode == GameType::SpecialEvents) return EndSpecialEventRace(win);
    if (!win) return {};
    if (mode == GameType::RaceSeries) return WinSeriesRace();
    if (mode == GameType::Ladder) return WinLadderRace();
    if (mode == GameType::Career) return WinCareerRace();
    // An online win only counts for a quest and changes no section of its own, so it falls through
    // to the empty result.
    if (mode == GameType::QuickRaceMp) Player().UpdateJobs(JobsType::WinMultiplayerRaces);
    return {};
}

/// The preference makes the hub present the box on its next entry.
void AwardLootBox()
{
    const garage::LootBoxType box = RaceBuilder::raceRewardsHolder.rewardLootBox;
    if (box == garage::LootBoxType::None) return;
    ++Player().GetProfile().inventory.LootBoxes(box);
    // Holds one box type, so a second box won before the preference is used replaces the first
    // there, while the inventory keeps both.
    engine::Prefs().SetInt("LootBox", static_cast<int>(box));
}

/// Counts for the equipped car, even when another was raced.
void PutCarPerformance(bool win)
{
    // Races before the end of the tutorial leave the car's statistics untouched.
    if (!Player().GetProfile().tutorialComplete) return;
    Player().GetCars().GetCurrentCar().AdStatisticsPerformance(win, RacedLength().statistics);
}

}  // namespace

void UpdateProfile(bool win, Reward total, const Teller& tell)
{
    // Runs first because a daily battle's prize must be announced before the quest updates below,
    // and because its result is needed for the save.
    const Section modeSection = AdvanceMode(win, tell);
    if (win) {
        Player().UpdateJobs(JobsType::WinRaces);
        AwardLootBox();
        Player().GetProfile().AdXp(1);
        // Listeners are called after the mode, the win quest, the loot box and the experience are
        // updated, but before the pay and the save.
        raceWon();
    } else {
        ++Player().countLoseRace;
    }
    PutCarPerformance(win);
    Pay(total);
    // Passes false because the save on the next line already covers the Jobs and Profile sections.
    UpdateDistanceDrive(false);
    Player().Save({"Cars", modeSection, "Jobs", "Profile"});
    ++Player().countRace;
}

void UpdateDistanceDrive(bool update)
{
    // Adds miles for won and lost races alike; a quarter-mile race adds 0.25 to both the profile
    // and the quest.
    Player().GetProfile().distanceDrive += RacedLength().miles;
    Player().UpdateJobs(JobsType::DistanceDriven, RacedLength().miles);
    if (update) Player().Save({"Jobs", "Profile"});
}

void PayAdReward(Reward total, float adMultiplicator)
{
    const Reward multiplied = Multiplied(total, adMultiplicator);
    // The total was paid when the race ended, so only the difference is added: if 100 coins are
    // multiplied to 300, this pays 200.
    Pay({multiplied.coins - total.coins, multiplied.braskCoins - total.braskCoins});
    Player().UpdateJobs(JobsType::WatchAd);
    Player().Save({"Jobs", "Profile"});
}

void ForfeitRace()
{
    if (RaceBuilder::gameType != GameType::DailyBattle) return;
    int& lives = Player().GetDailyBattle().lives;
    // With no life left there is nothing to take, and nothing is saved.
    if (lives <= 0) return;
    --lives;
    // Saves at once, because a race that is walked out of does not rely on UpdateProfile to do it.
    Player().Save({"DailyBattle"});
}

void CountLaunch(core::LaunchType judgement)
{
    // Launches judged anything but Perfect leave the quest unchanged.
    if (judgement == core::LaunchType::Perfect) Player().UpdateJobs(JobsType::PrefectLaunch);
}

void CountShift(ShiftType judgement)
{
    if (judgement == ShiftType::PerfectShift) Player().UpdateJobs(JobsType::PerfectShift);
}

void CountNitro()
{
    Player().UpdateJobs(JobsType::UseNitro);
}

}  // namespace race
