#pragma once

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

    RECORD_FIELDS(currentDay, nextRewardDate)

private:
    static std::string Yesterday();
};

/// How far the player is up today's ladder of free prizes.
struct AdOfferPlayerData {
    static constexpr int kStepCount = 4;

    int current = 0;       ///< The next step to take; `kStepCount` once all are taken.
    std::string nextDate;  ///< When the ladder renews, in UTC ticks; empty until first shown.

    RECORD_FIELDS(current, nextDate)
};

}  // namespace menu
