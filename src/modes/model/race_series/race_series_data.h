#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "garage/model/loot_box_type.h"

namespace core {
enum class RaceLength : std::int32_t;
}  // namespace core

namespace modes {

/// One of the two prizes of a race series.
struct RaceSeriesReward {
    int coins = 0;
    int braskCoins = 0;
    garage::LootBoxType lootBox = garage::LootBoxType::None;
    bool isClaimed = false;

    RECORD_FIELDS(coins, braskCoins, lootBox, isClaimed)
};

/// The day's race series. A record without rivals counts as expired.
struct RaceSriesData {
    static constexpr int kOpponentCount = 10;
    static constexpr int kRewardCount = 2;

    /// One rival.
    struct Helper {
        int numberToExtract = 0;  ///< The rival's key among the ladder's opponents.
        core::RaceLength raceLength{};

        RECORD_FIELDS(numberToExtract, raceLength)
    };

    std::string finishDate;   ///< UTC ticks.
    int currentOpponent = 0;  ///< `kOpponentCount` once all are beaten.
    std::vector<Helper> helpers;
    std::vector<RaceSeriesReward> rewards;  ///< For the fifth rival and for the tenth.

    void AdOpponent(int opponentNumber, int numberToExtract, core::RaceLength raceLength);
    int GetOpponentData(int opponentNumber) const;
    int GetNumberToExtract() const { return GetOpponentData(currentOpponent); }
    core::RaceLength GetRaceLength() const;

    RECORD_FIELDS(finishDate, currentOpponent, helpers, rewards)
};

}  // namespace modes
