#pragma once

#include <string>

#include "base/record.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"

namespace modes {

/// The running daily battle: nine races in one car, which is the prize.
struct DailyBattleData {
    static constexpr int kRaceCount = 9;
    static constexpr int kLives = 3;

    int lives = 0;
    cars::CarName car{};
    cars::CarType carType{};
    int currentRace = 0;  ///< `kRaceCount` once the car is won.
    int numberOfTry = 0;
    std::string finishDate;  ///< UTC ticks; empty before the first battle.

    RECORD_FIELDS(lives, car, carType, currentRace, numberOfTry, finishDate)
};

}  // namespace modes
