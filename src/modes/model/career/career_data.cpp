/*
 * Moves the career on by one win, to the team's next opponent or the next team's first.
 */
#include "modes/model/career/career_data.h"

#include "modes/model/career/career_opponent_names.h"

namespace modes {

void CareerData::UpdateData()
{
    ++raceCount;
    const int opponents = CareerOpponentNames::OpponentCount(currentTeam);
    if (++currentOpponent < opponents) {
        return;
    }
    if (currentTeam == CareerOpponentNames::kTeamCount - 1) {
        // Pinned one past the end, so further wins raise only raceCount.
        currentOpponent = opponents;
        return;
    }
    ++currentTeam;
    currentOpponent = 0;
}

}  // namespace modes
