#pragma once

#include <cstdint>

#include "core/model/notice.h"
#include "modes/model/career/career_team.h"

namespace core {
enum class RaceDifficulty : std::int32_t;
}  // namespace core

namespace modes {

/// Null once the career is complete.
const CareerTeam::Helper* NextCareerOpponent();

/// Checks the car, the bet and the class that the next opponent asks for. A refusal says why.
core::Verdict CanEnterCareerRace();

/// Takes wear, fuel and the bet, saves, and sets the race up. The verdict carries the race's click.
core::Verdict EnterCareerRace();

/// How an opponent's card rates the race, by power alone (kW).
core::RaceDifficulty CalculateDifficulty(float opponentPower, float playerPower);

}  // namespace modes
