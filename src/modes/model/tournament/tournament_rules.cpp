/*
 * Runs a knockout tournament from the entry fee to the final. A new bracket seats seven generated
 * rivals and the player, and each race is then set up from the bracket through the shared
 * RaceBuilder. EnterTournamentResult records the outcome and moves the winners on. Who won a pair
 * is not stored but worked out from `round`, `defeated` and the player's seat, so those have to
 * change before winners are seated.
 */
#include "modes/model/tournament/tournament_rules.h"

#include <algorithm>

#include "cars/model/owned/car_validation.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_setup.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

using race::RaceBuilder;
using Round = ChampionsSinglePlayerData::Round;

// The player's index among the racers, after rivals 0 to 6.
constexpr int kPlayerIndex = 7;
constexpr int kTournamentFuel = 30;

/// Seats count through a round's pairs, two to each.
void Seat(std::span<Round> pairs, int seat, const race::Racer& racer, bool isPlayer)
{
    // Seat 5 is the second place of pair 2.
    Round& pair = pairs[seat / 2];
    (seat % 2 == 0 ? pair.firstRacer : pair.secondRacer) = racer;
    if (isPlayer) pair.isPlayer = seat % 2;
}

// Winners keep their order, so those of pairs 0 and 1 meet in pair 0 of the next round. An
// undecided round seats nobody.
void SeatWinners(const ChampionsSinglePlayerData& data, int round, std::span<Round> next)
{
    int seat = 0;
    for (const Round& pair : PairsOf(data, round)) {
        const std::optional<int> winner = WinningSeat(data, round, pair);
        if (!winner) return;
        Seat(next, seat++, winner == 0 ? pair.firstRacer : pair.secondRacer,
             winner == pair.isPlayer);
    }
}

bool IsSound(const Round& pair)
{
    return pair.isPlayer >= Round::kNoPlayer && pair.isPlayer <= 1 &&
           cars::ValidateCar(pair.firstRacer.racerCar) &&
           cars::ValidateCar(pair.secondRacer.racerCar);
}

}  // namespace

core::Verdict PayTournamentEntry()
{
    core::PlayerManager& player = core::Player();
    // A reference into the profile, so the decrement below changes the stored count. A refusal
    // returns before anything is taken.
    int& tickets = player.GetProfile().inventory.ticketsTournament;
    // Without the error sound.
    if (tickets < 1) return {.allowed = false, .notice = {"You don't have tickets!"}};
    --tickets;
    player.GetCars().GetCurrentCar().ReduceCarDamage(true);
    player.ReduceFuellAmount(kTournamentFuel);
    player.Save({"Cars", "Profile"});
    return core::Verdict::Allow();
}

ChampionsSinglePlayerData GenerateChampionsSinglePlayerData()
{
    RaceBuilder::raceRewardsHolder = EasyRaceRewards(core::RaceLength::Double_Quarter_Mile);

    std::vector<race::Racer> racers;
    for (int i = 0; i < kPlayerIndex; ++i) {
        racers.push_back(BuildOpponent::GenerateChampionshipOpponet(i));
    }
    const race::Racer player = race::Racer::ForPlayer();
    // Has to be added last, because the seating below knows the player by `kPlayerIndex`.
    racers.push_back(Recruit(player.racerName, player.racerCar));

    ChampionsSinglePlayerData data;
    data.Simulate();
    for (int seat = 0; seat < std::ssize(data.positions); ++seat) {
        const int index = data.positions[seat];
        Seat(data.firstRounds, seat, racers[index], index == kPlayerIndex);
    }
    data.Save();
    return data;
}

std::optional<ChampionsSinglePlayerData> LoadRunningTournament()
{
    auto data = ChampionsSinglePlayerData::Load();
    // GetRacer also rejects round numbers outside 0 to 2, which PairsOf would treat as the final.
    if (!data || data->defeated || !data->GetRacer()) return std::nullopt;
    return std::ranges::all_of(PairsOf(*data, data->round), IsSound) ? data : std::nullopt;
}

// The player must still have an opponent, as in a bracket from LoadRunningTournament, since the
// result of GetRacer is dereferenced unchecked.
void BuildTournamentRace(const ChampionsSinglePlayerData& data)
{
    SetRaceData(core::GameType::ChampionsSinglePlayer);
    RaceBuilder::raceLength = RandomRaceLength();
    RaceBuilder::opponent = *data.GetRacer();
    RaceBuilder::perfectLaunchMode = true;
}

void EnterTournamentResult(ChampionsSinglePlayerData& data, bool win)
{
    data.defeated = !win;
    ++data.round;
    if (win && data.round == 1) data.winFirstRound = true;
    if (win && data.round == 2) data.winSecoundRound = true;
    // The semifinal has to be filled first, as the final takes its winners. After a defeat both
    // calls go through, so the bracket is completed at once without the player.
    SeatWinners(data, 0, data.secondRounds);
    SeatWinners(data, 1, {&data.finalRound, 1});
}

std::span<const Round> PairsOf(const ChampionsSinglePlayerData& data, int round)
{
    if (round == 0) return data.firstRounds;
    if (round == 1) return data.secondRounds;
    return {&data.finalRound, 1};
}

// Empty while the round is still to be raced. A pair without the player goes to its second racer,
// with no draw. After a defeat in the quarterfinal `round` is 1, so only round 0 counts as lost
// and the rival's seat, 1 minus the player's, wins there.
std::optional<int> WinningSeat(const ChampionsSinglePlayerData& data, int round, const Round& pair)
{
    if (round >= data.round && !data.defeated) return std::nullopt;
    if (pair.isPlayer == Round::kNoPlayer) return 1;
    const bool lostHere = data.defeated && round == data.round - 1;
    return lostHere ? 1 - pair.isPlayer : pair.isPlayer;
}

}  // namespace modes
