#pragma once

#include <string>

#include "base/record.h"
#include "cars/model/owned/bought_car.h"

namespace race {

/// One side of a race.
struct Racer {
    static constexpr int kNoTeam = -1;

    std::string racerName;
    float reactionTime = 0;    ///< How long after the start an opponent sets off (s).
    cars::BoughtCar racerCar;  ///< A copy: what happens to it never reaches the garage.
    std::string status;        ///< The title under an opponent's name, such as "Recruit".
    int teamID = kNoTeam;      ///< The career team whose logo and avatars an opponent has.

    /// The player in the equipped car, as it is now.
    static Racer ForPlayer();

    RECORD_FIELDS(racerName, reactionTime, racerCar, status, teamID)
};

}  // namespace race
