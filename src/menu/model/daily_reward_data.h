#pragma once

#include <vector>

#include "cars/model/types/car_name.h"
#include "menu/model/prize.h"

namespace menu {

/// The prizes of the daily reward track, from the table "menu/daily_rewards".
struct DailyRewardData {
    struct Helper {
        Prize prize;
        cars::CarName carName{};  ///< Only on a `Car` day.

        bool IsCar() const { return prize.type == DailyRewardPrizeType::Car; }
    };

    std::vector<Helper> helpers;  ///< One for each day.

    static const DailyRewardData& Get();
};

/// Pays the present day, moves the track on and saves. False, with nothing changed, when the prize
/// is a car and the garage is full.
bool ClaimDailyReward();

}  // namespace menu
