#pragma once

#include <optional>

#include "core/model/notice.h"
#include "modes/model/tournament/champions_single_player_data.h"

// The knockout of eight. Only the player's pairs are raced; of two others the second goes through.

namespace modes {

inline constexpr int kTournamentRounds = 3;

/// Takes a ticket and the fuel and wear of three races, and saves. A refusal says why.
core::Verdict PayTournamentEntry();

/// Draws and stores a new bracket, and fixes the rewards of all its races.
ChampionsSinglePlayerData GenerateChampionsSinglePlayerData();

/// The stored bracket, if it is sound and the player has a race to run in it.
std::optional<ChampionsSinglePlayerData> LoadRunningTournament();

/// Sets up the player's race of the current round, which must exist.
void BuildTournamentRace(const ChampionsSinglePlayerData& data);

/// Enters the result of the player's race and seats the winners in the next round; after a defeat,
/// in all later rounds. Does not store the bracket.
void EnterTournamentResult(ChampionsSinglePlayerData& data, bool win);

/// The pairs of round 0, 1 or 2.
std::span<const ChampionsSinglePlayerData::Round> PairsOf(const ChampionsSinglePlayerData& data,
                                                          int round);

/// The seat, 0 or 1, that goes through from a pair of that round; none until it is decided.
std::optional<int> WinningSeat(const ChampionsSinglePlayerData& data, int round,
                               const ChampionsSinglePlayerData::Round& pair);

}  // namespace modes
