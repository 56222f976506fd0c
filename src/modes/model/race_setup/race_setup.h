#pragma once

#include <cstdint>

// Fills `race::RaceBuilder` for the next race. Loading a map is left to the caller.

namespace core {
enum class GameType : std::int32_t;
enum class RaceDifficulty : std::int32_t;
enum class RaceLength : std::int32_t;
}  // namespace core

namespace modes {

struct RaceRewardsHolder;

/// Stores the player and the game type, and has the mode's builder do the rest. Modes that choose
/// their own length or have no difficulty ignore those; only the career takes the two rewards.
void SetRaceData(core::GameType gameType, core::RaceLength raceLength = {},
                 core::RaceDifficulty raceDifficulty = {}, int careerCoinsReward = 0,
                 int careerBraskCoinsReward = 0);

/// The tutorial's second race, which is also the first of the career.
void BuildFirstCareerRace();

core::RaceLength RandomRaceLength();

/// The rewards of an easy quick race, with a consolation for the loser.
RaceRewardsHolder EasyRaceRewards(core::RaceLength raceLength);

/// Replaces a loser's coins of `limit` or fewer with 30 to 40.
void ConsoleLoser(RaceRewardsHolder& rewards, int limit = 39);

}  // namespace modes
