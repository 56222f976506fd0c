#pragma once

#include <array>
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

/// The prizes of the daily ladder, from the table "menu/ad_offer".
struct AdOfferData {
    std::array<std::vector<Prize>, AdOfferPlayerData::kStepCount> steps;

    static const AdOfferData& Get();

    /// What a step pays: its currencies grow with the rival team that the career has reached.
    std::vector<Prize> PrizesOf(int step, int careerTeam) const;
};

/// Pays the next step of the ladder, which must have one left, and saves. Gives what it paid.
std::vector<Prize> ClaimAdOfferStep();

/// A loot box, a fuel ticket, and one or two launch or wheel tickets.
std::array<Prize, 3> DrawTournamentPrizes();

/// Draws and pays those prizes, counts the tournament for its quest and saves.
std::array<Prize, 3> ClaimTournamentPrizes();

}  // namespace menu
