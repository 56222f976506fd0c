/*
 * Draws a tournament's three prizes at random, adds them to the profile, reports the championship
 * as a job and saves.
 */
#include "menu/model/tournament_prizes.h"

#include "base/random.h"
#include "core/player/player_manager.h"

namespace menu {

using enum DailyRewardPrizeType;

namespace {

constexpr int kLegendaryBoxPercent = 5;
constexpr int kRareBoxPercent = 20;

DailyRewardPrizeType DrawTournamentBox()
{
    const int roll = base::RandomInt(1, 101);
    if (roll <= kLegendaryBoxPercent) return Legendary;
    // The shares add up: rolls 6 to 25 are Rare, and the 75 above them Uncommon.
    return roll <= kLegendaryBoxPercent + kRareBoxPercent ? Rare : Uncommon;
}

}  // namespace

std::array<Prize, 3> DrawTournamentPrizes()
{
    return {Prize{DrawTournamentBox(), 1},
            Prize{base::RandomInt(0, 2) == 0 ? GasTicketsPremium : GasTicketsRace, 1},
            Prize{base::RandomInt(0, 2) == 0 ? PerfectLaunch : WOFTrickets, base::RandomInt(1, 3)}};
}

std::array<Prize, 3> ClaimTournamentPrizes()
{
    // Holds the one draw that is both paid and returned, so the caller can show what was really
    // given.
    const auto prizes = DrawTournamentPrizes();
    for (const Prize& prize : prizes)
        prize.AddTo(core::Player().GetProfile());
    core::Player().UpdateJobs(JobsType::CompleteChampionship);
    core::Player().Save({"Profile", "Jobs"});
    return prizes;
}

}  // namespace menu
