#pragma once

#include <vector>

#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "core/model/notice.h"
#include "modes/model/quick_race/quick_race_opponents.h"

// The daily battle: nine races against the same car that the player drives, which is the prize.

namespace modes {

struct DailyBattleTables {
    struct CarToWin {
        cars::CarName carName{};
        cars::CarType carClass{};
    };

    std::vector<CarToWin> carToWin;
    std::vector<ReactionTime> reactionTimes;  ///< The opponent's, for each race.

    static const DailyBattleTables& Get();
};

/// Draws the car of a battle that lasts for a day, and saves.
void CreateDailyBattle();

/// The Duzir Eridi that the next race costs: nothing while there are lives.
int DailyBattleRaceCost();

/// Checks the cost and, before the last race, the room for the prize. A refusal says why.
core::Verdict CanEnterDailyBattleRace();

/// Takes the cost and sets the race up. The player's own cars take no wear.
void EnterDailyBattleRace();

}  // namespace modes
