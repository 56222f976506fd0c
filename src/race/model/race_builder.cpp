/*
 * Holds the setup of the next race in static members, shared by whoever fills and reads it, so
 * values last from race to race until overwritten, Reset or Clear.
 */
#include "race/model/race_builder.h"

#include "core/model/race_options.h"

namespace race {

Racer RaceBuilder::player;
std::optional<Racer> RaceBuilder::opponent;
bool RaceBuilder::perfectLaunchMode = false;
bool RaceBuilder::perfectLaunch = false;
bool RaceBuilder::loadingDone = false;
modes::RaceRewardsHolder RaceBuilder::raceRewardsHolder;
core::GameType RaceBuilder::gameType = core::GameType::None;
core::RaceLength RaceBuilder::raceLength{};

bool RaceBuilder::IsOnline()
{
    return gameType == core::GameType::QuickRaceMp;
}

void RaceBuilder::UseUpTicket()
{
    // Needs the launch mode as the race had it, so it must run before Reset, which switches that
    // mode off and would leave perfectLaunch set.
    if (perfectLaunchMode) perfectLaunch = false;
}

void RaceBuilder::Reset()
{
    opponent.reset();
    perfectLaunchMode = false;
    gameType = core::GameType::None;
}

void RaceBuilder::Clear()
{
    Reset();
    player = {};
    perfectLaunch = false;
    loadingDone = false;
    raceRewardsHolder = {};
    raceLength = {};
}

}  // namespace race
