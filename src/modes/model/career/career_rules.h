#pragma once

#include "core/model/enumerations.h"
#include "modes/model/career/career_team.h"

namespace modes {

/// Null once the career is complete.
const CareerTeam::Helper* NextCareerOpponent();

/// Checks the car, the bet and the class that the next opponent asks for. A refusal says why.
bool CanEnterCareerRace();

/// Takes wear, fuel and the bet, saves, and sets the race up.
void EnterCareerRace();

/// How an opponent's card rates the race, by power alone (kW).
core::RaceDifficulty CalculateDifficulty(float opponentPower, float playerPower);

}  // namespace modes
