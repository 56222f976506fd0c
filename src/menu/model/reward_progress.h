#pragma once

#include <array>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"

namespace menu {

/// What the daily, play-time and ad-offer rewards can pay. The last four are loot boxes.
NAMED_ENUM(DailyRewardPrizeType, Coins, BraskCoins, Car, CommonBlueprints, WOFTrickets,
           GasTicketsNormal, GasTicketsPremium, GasTicketsRace, ChampionshipTickets, CoinsPrize,
           UncommonBlueprints, RareBlueprints, BraskCoinsPrice, CarDiscount, LegendaryBlueprints,
           Engines, DynoTickets, RepairCarTickets, PerfectLaunch, Common, Uncommon, Rare,
           Legendary);

/// How far the player is along the daily reward track.
struct DailyRewardPlayerData {
    static constexpr int kDayCount = 18;

    int currentDay = 0;  ///< The next day to claim; `kDayCount` once the track is finished.
    std::string nextRewardDate = Yesterday();  ///< UTC ticks. The first reward is due at once.

    bool IsFinished() const { return currentDay >= kDayCount; }
    bool IsDue() const;

    RECORD_FIELDS(currentDay, nextRewardDate)

private:
    static std::string Yesterday();
};

/// How far the player is up today's ladder of free prizes.
struct AdOfferPlayerData {
    static constexpr int kStepCount = 4;

    int current = 0;       ///< The next step to take; `kStepCount` once all are taken.
    std::string nextDate;  ///< When the ladder renews, in UTC ticks; empty until first shown.

    bool HasStepsLeft() const { return current < kStepCount; }
    /// Dates the first period, or starts the next once this one is over. True if it did either.
    bool RenewIfDue();

    RECORD_FIELDS(current, nextDate)
};

/// Which of the prizes for time spent in this run of the game are collected. It is never saved.
struct PlayTimeProgress {
    /// Seconds since the game started.
    static constexpr std::array kThresholds = {300, 600, 1200, 1800};

    int lastClaimed = -1;

    /// How many prizes are due after this long.
    static int ConvertTimeInRewards(double seconds);
    bool HasUncollected(double seconds) const
    {
        return ConvertTimeInRewards(seconds) - 1 > lastClaimed;
    }
};

}  // namespace menu
