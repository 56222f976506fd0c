#pragma once

#include <array>
#include <vector>

#include "cars/model/types/car_type.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "modes/model/race_series/race_series_data.h"
#include "modes/model/rewards/race_rewards_holder.h"

namespace modes {

/// A range to draw from. One whose `min` is 0 pays nothing.
struct RewardsValues {
    bool withChance = false;
    int chanceToWin = 0;  ///< Per cent.
    float min = 0;
    float max = 0;
};

/// One row of a race's reward. Coins are drawn as per cent of the car's price; premium is the
/// car's points divided by what is drawn.
struct RaceRewardsData {
    core::RaceRewardsType rewardsType{};
    RewardsValues percentageCoins;
    RewardsValues percentageCoinsSecondPlace;
    RewardsValues percentageBraskCoins;
    RewardsValues percentageBraskCoinsSecondPlace;
};

struct LootBoxRaceRewardsData {
    garage::LootBoxType lootBoxType{};
    int chanteToWin = 0;  ///< Per cent of the boxes that are won.
};

struct LootBoxRaceRewards {
    int chanceToWin = 0;                                         ///< Of any box, in per cent.
    std::vector<LootBoxRaceRewardsData> lootBoxRaceRewardsData;  ///< Common to legendary.

    garage::LootBoxType GetLootBoxType() const;
};

/// What the races of one length pay at one difficulty.
struct RaceRewards {
    core::RaceLength raceLength{};
    LootBoxRaceRewards lootBoxRaceRewards;
    std::vector<RaceRewardsData> raceRewardsDatas;
};

struct QuickRaceRewards {
    std::vector<RaceRewards> raceRewards;  ///< One for each length.
};

/// One tier of a race series' prize.
struct RaceSriesRewardsHolder {
    bool coins = false;
    int min = 0;
    int max = 0;  ///< Excluded.
    bool braskCoins = false;
    int braskCoinsValue = 0;
    garage::LootBoxType lootBoxType = garage::LootBoxType::None;
};

/// The tiers of both prizes of a race series for one class of car.
struct RaceSeriesRewards {
    cars::CarType carClass{};
    std::array<RaceSriesRewardsHolder, 3> firstReward;
    std::array<RaceSriesRewardsHolder, 3> secondReward;
};

struct LadderReward {
    float coins = 0;
    float braskCoins = 0;
};

/// The reward tables. Amounts follow the equipped car, so a stronger car earns more.
struct Rewards {
    QuickRaceRewards easyQuickRaceRewards;
    QuickRaceRewards mediumQuickRaceRewards;
    QuickRaceRewards hardQuickRaceRewards;
    QuickRaceRewards impossibleQuickRaceRewards;
    /// The four above, in the order of RaceDifficulty.
    static constexpr QuickRaceRewards Rewards::*kByDifficulty[] = {
        &Rewards::easyQuickRaceRewards, &Rewards::mediumQuickRaceRewards,
        &Rewards::hardQuickRaceRewards, &Rewards::impossibleQuickRaceRewards};
    float gain = 10;  ///< The ladder pays `gain` times the race's number to this `exponent`.
    float exponent = 1.4f;
    std::array<int, 3> raceSeriesRewardChance{};         ///< Of each tier, in per cent.
    std::array<RaceSeriesRewards, 9> raceSeriesRewards;  ///< Classes I to A.

    static const Rewards& Get();

    RaceRewardsHolder GetQuickRaceRewards(core::RaceDifficulty raceDifficulty,
                                          core::RaceLength raceLength) const;
    const QuickRaceRewards& GetQuickRaceRewardsValues(core::RaceDifficulty raceDifficulty) const;

    static float CalculateRewardPercent(const RewardsValues& rewardsValues);
    /// These two pay at least 1 unless `percent` is 0.
    static int CalculateReward(float percent, int value);
    static int CalculateBraskCoinsReward(float percent, int value);

    /// `race` counts from 1.
    LadderReward CalculateLadderReward(int race) const;

    /// The prizes for the fifth rival and for the tenth.
    std::vector<RaceSeriesReward> GenerateRaceSeriesReward(cars::CarType carClass) const;
    const RaceSeriesRewards& GetRewardsType(cars::CarType carClass) const;
    RaceSeriesReward GetRewardHolder(const RaceSeriesRewards& rewardsData, bool firstReward) const;
};

}  // namespace modes
