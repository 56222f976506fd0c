/*
 * Turns the tables of the "Rewards" asset into the amounts a race will pay. For a quick race,
 * difficulty and length pick a table entry, its ranges yield random figures, and the car's price
 * or points turn those into coins or premium. Race series prizes come from a weighted draw among
 * three tiers, ladder prizes from a formula. No draw is remembered here, so a repeated call can
 * give another result.
 */
#include "modes/model/rewards/rewards.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/rounding.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/cars.h"
#include "core/model/probabilities_items.h"
#include "core/player/player_manager.h"
#include "engine/scene/assets.h"

namespace modes {
namespace {

using cars::ConvertCarClass;

/// By class, I to X.
constexpr std::array kCoinDivisors{1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
constexpr int kLadderPremiumEvery = 10;
constexpr int kMostLadderPremium = 4;

// The upper bound of the draw is excluded, so it gives 1 to 100: 0 per cent never happens and 100
// always does.
bool Happens(int percent)
{
    return base::RandomInt(1, 101) <= percent;
}

}  // namespace

garage::LootBoxType LootBoxRaceRewards::GetLootBoxType() const
{
    if (chanceToWin == 0 || !Happens(chanceToWin)) return garage::LootBoxType::None;
    std::vector<int> weights;
    for (const LootBoxRaceRewardsData& box : lootBoxRaceRewardsData) {
        weights.push_back(box.chanteToWin);
    }
    // The drawn number itself becomes the box type and a row's own `lootBoxType` is not read, so
    // the order of the rows matters.
    return static_cast<garage::LootBoxType>(
        core::ProbabilitiesItems::GetIntegerItems(weights, false));
}

const Rewards& Rewards::Get()
{
    return engine::LoadAsset<Rewards>("Rewards");
}

RaceRewardsHolder Rewards::GetQuickRaceRewards(core::RaceDifficulty raceDifficulty,
                                               core::RaceLength raceLength) const
{
    const auto& lengths = GetQuickRaceRewardsValues(raceDifficulty).raceRewards;
    const auto entry = std::ranges::find(lengths, raceLength, &RaceRewards::raceLength);
    // A length that the table lacks raises an error instead of paying nothing.
    if (entry == lengths.end()) {
        throw base::ContentError(fmt::format("no rewards for {} {}", raceDifficulty, raceLength));
    }

    const core::Cars& cars = core::Player().GetCars();
    const auto coins = [&](const RewardsValues& range) {
        return CalculateReward(CalculateRewardPercent(range), cars.GetBoughtValue());
    };
    const auto premium = [&](const RewardsValues& range) {
        return CalculateBraskCoinsReward(CalculateRewardPercent(range), cars.GetCarPoins());
    };

    RaceRewardsHolder holder;
    for (const RaceRewardsData& row : entry->raceRewardsDatas) {
        holder.SetValues(
            {coins(row.percentageCoins), premium(row.percentageBraskCoins),
             coins(row.percentageCoinsSecondPlace), premium(row.percentageBraskCoinsSecondPlace)},
            row.rewardsType);
    }
    holder.SetLootBox(entry->lootBoxRaceRewards.GetLootBoxType());
    return holder;
}

const QuickRaceRewards& Rewards::GetQuickRaceRewardsValues(
    core::RaceDifficulty raceDifficulty) const
{
    // A negative difficulty turns into a huge unsigned number, so the single comparison below
    // catches values on both sides of the table.
    const auto index = static_cast<std::size_t>(base::Index(raceDifficulty));
    return this->*kByDifficulty[index < std::size(kByDifficulty) ? index : 0];  // Else Easy.
}

float Rewards::CalculateRewardPercent(const RewardsValues& rewardsValues)
{
    if (rewardsValues.min == 0) return 0;
    if (rewardsValues.withChance && !Happens(rewardsValues.chanceToWin)) return 0;
    return base::RandomFloat(rewardsValues.min, rewardsValues.max);
}

// The divisor follows the class of the equipped car, not `value`. A price of 20000 at 5 per cent
// gives 1000, which rank 3 halves to 500. Both steps round down, and the floor of 1 keeps a small
// share from vanishing.
int Rewards::CalculateReward(float percent, int value)
{
    if (percent == 0) return 0;
    const int share = base::TruncateToInt(static_cast<float>(value) * percent / 100);
    const cars::CarType carClass =
        ConvertCarClass::ConvertPointsInClass(core::Player().GetCars().GetCarPoins());
    return std::max(1, share / kCoinDivisors.at(ConvertCarClass::Rank(carClass)));
}

// Here `percent` is a divisor, so a larger draw pays less: 500 points give 125 at 4 and 50 at 10.
// The test for 0 also prevents a division by zero.
int Rewards::CalculateBraskCoinsReward(float percent, int value)
{
    if (percent == 0) return 0;
    return std::max(1, base::TruncateToInt(static_cast<float>(value) / percent));
}

// With the default gain and exponent, race 1 pays 10 coins and race 10 pays 251. Every tenth race
// adds 1 to 4 premium.
LadderReward Rewards::CalculateLadderReward(int race) const
{
    const int premium =
        race % kLadderPremiumEvery == 0 ? base::RandomInt(1, kMostLadderPremium + 1) : 0;
    return {std::floor(gain * std::pow(static_cast<float>(race), exponent)),
            static_cast<float>(premium)};
}

std::vector<RaceSeriesReward> Rewards::GenerateRaceSeriesReward(cars::CarType carClass) const
{
    const RaceSeriesRewards& tiers = GetRewardsType(carClass);
    return {GetRewardHolder(tiers, true), GetRewardHolder(tiers, false)};
}

const RaceSeriesRewards& Rewards::GetRewardsType(cars::CarType carClass) const
{
    // Coins know ten classes but this table has nine, so the clamp gives the highest class the
    // last entry.
    const int last = static_cast<int>(raceSeriesRewards.size()) - 1;
    return raceSeriesRewards.at(std::clamp(ConvertCarClass::Rank(carClass), 0, last));
}

RaceSeriesReward Rewards::GetRewardHolder(const RaceSeriesRewards& rewardsData,
                                          bool firstReward) const
{
    // Each tier passed takes its chance off the roll. With chances of 60, 30 and 10, a roll of 75
    // leaves 15 after the first tier and stops at the second. The last tier takes whatever
    // remains, so its own chance is never compared.
    int roll = base::RandomInt(0, 101);
    std::size_t index = 0;
    while (index + 1 < raceSeriesRewardChance.size() && roll > raceSeriesRewardChance[index]) {
        roll -= raceSeriesRewardChance[index++];
    }
    const RaceSriesRewardsHolder& tier =
        (firstReward ? rewardsData.firstReward : rewardsData.secondReward)[index];
    return {.coins = tier.coins ? base::RandomInt(tier.min, tier.max) : 0,
            .braskCoins = tier.braskCoins ? tier.braskCoinsValue : 0,
            .lootBox = tier.lootBoxType};
}

}  // namespace modes
