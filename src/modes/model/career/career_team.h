/*
 * Describes a rival team as loaded data: its look in the menus and its opponents, each with a bet,
 * a reward, conditions and a car. The accessors take an opponent's number, counted from 0 in
 * racing order.
 */
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "cars/model/types/car_type.h"
#include "core/model/race_options.h"
#include "modes/model/opponents/generic_opponent_values.h"

namespace modes {

/// A rival team of the career.
struct CareerTeam {
    /// One opponent.
    struct Helper {
        int bet = 0;  ///< Paid to race, and gone whoever wins.
        // Selects coinsReward in place of the default of one and a half bets, rounded down: a bet
        // of 25 pays 25 + 12 = 37.
        bool customReward = false;
        int coinsReward = 0;  ///< 0 unless `customReward` is set.
        int braskCoinsReward = 0;
        cars::CarType requiredClass = cars::CarType::Any;
        bool perfectLaunchMode = false;
        std::string opponentSprite;
        core::RaceLength raceLength{};
        std::string status;
        GenericOpponentValues opponentValues;

        /// The Zeda Rezaz that a win pays.
        int WinningCoins() const { return customReward ? coinsReward : bet + bet / 2; }
    };

    std::string description;
    std::string teamNameInDescription;
    std::string teamLogo;
    base::Color topCornerColor;
    base::Color gradientColor;
    std::vector<Helper> opponents;  ///< In racing order.

    int OpponentCount() const { return static_cast<int>(opponents.size()); }
    // Throws for a number equal to OpponentCount(), which is where a finished career stands, so
    // compare first as NextCareerOpponent does.
    const Helper& GetOpponent(int number) const { return opponents.at(number); }
    const std::string& GetOpponentStatus(int number) const { return GetOpponent(number).status; }
    const cars::BoughtCar& GetOpponentCar(int number) const
    {
        // Needs an entry whose racerCar is set.
        return *GetOpponent(number).opponentValues.racerCar;
    }
    const std::string& GetOpponentName(int number) const
    {
        return GetOpponent(number).opponentValues.opponentName;
    }
    core::RaceLength GetRaceLength(int number) const { return GetOpponent(number).raceLength; }
    bool GetPerfectLaunchMode(int number) const { return GetOpponent(number).perfectLaunchMode; }
};

}  // namespace modes
