/*
 * Chooses and runs races outside the career. An Enter method either sets up a race in RaceBuilder
 * and returns true, or returns false so that the next mode can be tried; EnterForMoney ends with a
 * quick race if the ladder is no use. Run must follow a successful entry: it drives the race and
 * then does the bookkeeping that the mode needs. The difficulty of quick races follows the
 * player's results from one call to the next.
 */
#include "side_races.h"

#include <algorithm>

#include "cars/model/checks/check_condition.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "menu/model/tournament_prizes.h"
#include "modes/model/daily_battle/daily_battle_data.h"
#include "modes/model/daily_battle/daily_battle_rules.h"
#include "modes/model/ladder/ladder_data.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/opponents/generic_opponent_values.h"
#include "modes/model/opponents/pace.h"
#include "modes/model/race_series/race_series_rules.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/model/rewards/rewards.h"
#include "modes/model/special_events/special_event_rules.h"
#include "modes/model/special_events/special_events_data.h"
#include "modes/model/tournament/tournament_rules.h"
#include "race/model/race_builder.h"
#include "upkeep.h"

namespace bench {
namespace {

using core::AnalyticsParameterName;
using core::GameType;
using core::Player;
using core::RaceDifficulty;
using modes::BuildOpponent;
using race::RaceBuilder;

constexpr int kWinsBeforeHarder = 3;

void RecordTournamentRace(bool win)
{
    // Loads the saved bracket again, and value() throws if there is none, so this may only follow
    // a tournament race.
    auto bracket = modes::LoadRunningTournament().value();
    modes::EnterTournamentResult(bracket, win);
    // Saved before any prize is claimed, so that the claim finds the final round on record.
    bracket.Save();
    if (win && bracket.round == modes::kTournamentRounds) menu::ClaimTournamentPrizes();
}

}  // namespace

bool SideRaces::EnterForPrize()
{
    // Stops at the first mode that accepts, so the order is a ranking and later modes are not
    // touched.
    return EnterTournament() || EnterSeries() || EnterDailyBattle() || EnterEvent();
}

void SideRaces::EnterForMoney()
{
    if (EnterLadder()) return;
    core::Tell(modes::EnterRace(AnalyticsParameterName::QuickRace).notice);
    // Draws a length of its own, independent of the one for which the ladder was turned down.
    modes::SetRaceData(GameType::QuickRace, modes::RandomRaceLength(),
                       static_cast<RaceDifficulty>(difficulty));
}

RaceResult SideRaces::Run()
{
    // Has to be read before the race, because racing.Run resets RaceBuilder.
    const GameType mode = RaceBuilder::gameType;
    const RaceResult result = racing.Run();
    if (mode == GameType::ChampionsSinglePlayer) RecordTournamentRace(result.win);
    if (mode == GameType::SpecialEvents) modes::ClaimEventCars();
    if (mode == GameType::QuickRace) {
        quickWinsInRow = result.win ? quickWinsInRow + 1 : 0;
        // Every third win in a row raises the difficulty, at 3, 6 and so on. A defeat sets the
        // count to 0, which also divides evenly, so each defeat lowers it by one.
        if (quickWinsInRow % kWinsBeforeHarder == 0) difficulty += result.win ? 1 : -1;
        // Keeps the number within the enum's range, as it is cast to RaceDifficulty for the next
        // race.
        difficulty = std::clamp(difficulty, 0, base::Index(RaceDifficulty::Hard));
    }
    return result;
}

bool SideRaces::EnterTournament()
{
    auto bracket = modes::LoadRunningTournament();
    // A tournament already under way goes on without a new entry. The payment is the last
    // condition, so a player without a ticket or fuel is not charged.
    if (!bracket) {
        if (Player().GetProfile().inventory.ticketsTournament == 0 ||
            !core::Allowed(cars::CheckCondition::CheckFuellChampions()) ||
            !core::Allowed(modes::PayTournamentEntry())) {
            return false;
        }
        bracket = modes::GenerateChampionsSinglePlayerData();
    }
    modes::BuildTournamentRace(*bracket);
    return true;
}

bool SideRaces::EnterDailyBattle()
{
    // Renews an expired battle first, so that the cost and the entry check below apply to the
    // current one.
    if (core::SecondsUntil(Player().GetDailyBattle().finishDate) <= 0) modes::CreateDailyBattle();
    // Only free battles are taken; one that costs something is left alone.
    if (modes::DailyBattleRaceCost() > 0) return false;
    if (!core::Allowed(modes::CanEnterDailyBattleRace())) return false;
    modes::EnterDailyBattleRace();
    return true;
}

bool SideRaces::EnterSeries()
{
    if (modes::SeriesSecondsLeft() <= 0) modes::RenewRaceSeries();
    const modes::RaceSriesData& series = Player().GetRaceSriesData();
    // The series is over once the current opponent equals the count. EnterRace stands last, so the
    // race is entered only if there is an opponent left and a chance to beat it.
    if (series.currentOpponent == modes::RaceSriesData::kOpponentCount ||
        !StandsChance(BuildOpponent::GetLadderOpponentCar(series.GetNumberToExtract()),
                      series.GetRaceLength()) ||
        !core::Allowed(modes::EnterRace(AnalyticsParameterName::RaceSeries))) {
        return false;
    }
    modes::BuildSeriesRace();
    return true;
}

bool SideRaces::EnterEvent()
{
    // Brings the event up to date before its status is read; only in WaitForEnd does the player
    // race.
    modes::AdvanceSpecialEvent();
    const modes::SpecialEventsData& event = *Player().GetSpecialEventsData();
    if (event.status != modes::SpecialEventsStatus::WaitForEnd ||
        !core::Allowed(modes::CanEnterEventRace()) ||
        !StandsChance(*modes::EventOpponent(event.currentOpponent).racerCar,
                      core::RaceLength::Qouarter_Mile) ||
        !core::Allowed(modes::EnterRace(AnalyticsParameterName::SpecialEvents))) {
        return false;
    }
    modes::SetRaceData(GameType::SpecialEvents);
    return true;
}

bool SideRaces::EnterLadder()
{
    const core::RaceLength length = modes::RandomRaceLength();
    // Wins are counted for each length separately, so the ladder may be finished for one length
    // and open for another.
    const int won = Player().GetLadderData().GetRaceCounter(length);
    const modes::Rewards& rewards = modes::Rewards::Get();
    const int quickPurse =
        rewards.GetQuickRaceRewards(RaceDifficulty::Medium, length).firstPlaceCoinsReward;
    // The ladder must have a race left that pays at least as much as a medium quick race. After 4
    // wins the reward is that of race 5, while the opponent's index, which starts at 0, is 4.
    if (won == BuildOpponent::GetLadderNumberOfRace() ||
        rewards.CalculateLadderReward(won + 1).coins < static_cast<float>(quickPurse) ||
        !StandsChance(BuildOpponent::GetLadderOpponentCar(won), length) ||
        !core::Allowed(modes::EnterRace(AnalyticsParameterName::Ladder))) {
        return false;
    }
    modes::SetRaceData(GameType::Ladder, length);
    return true;
}

bool SideRaces::StandsChance(const cars::BoughtCar& rival, core::RaceLength length) const
{
    // Compares usual times without a margin, so the varying form of a single race can still turn a
    // slight favourite into the loser.
    return racing.UsualSeconds(EquippedCar(), length) < modes::OpponentSeconds(rival, length);
}

}  // namespace bench
