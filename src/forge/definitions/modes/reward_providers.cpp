// Expands the reward tables of content/data/modes/.

#include "base/rounding.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "engine/scene/assets.h"
#include "forge/definitions/modes/mode_tables.h"
#include "modes/model/rewards/rewards.h"

namespace forge {
namespace {

using garage::LootBoxType;

// Scales both ends of a column's range by the length factor: 10 to 20 with a factor of 1.5 gives
// 15 to 30.
modes::RewardsValues CoinsOf(const base::TableRow& row, std::string_view column, float factor)
{
    const Range percent = RangeOf(row, column);
    return {.min = percent.from * factor, .max = percent.to * factor};
}

modes::RaceRewardsData ExpandRow(const base::TableRow& row, float factor)
{
    // The divisor goes into the premium reward as it stands. Unlike the coins, it is not scaled by
    // the race length.
    const Range divisor = RangeOf(row, "premiumDivisor");
    return {.rewardsType = row.Get<core::RaceRewardsType>("row"),
            .percentageCoins = CoinsOf(row, "coins", factor),
            .percentageCoinsSecondPlace = CoinsOf(row, "loserCoins", factor),
            .percentageBraskCoins = {.withChance = true,
                                     .chanceToWin = row.GetOr("premiumChance", 0),
                                     .min = divisor.from,
                                     .max = divisor.to}};
}

// The length factor changes how likely a box is, not the split between the box types: a
// `boxChance` of 20 with a factor of 1.5 becomes 30, while the shares are copied unchanged.
modes::LootBoxRaceRewards ExpandLootBoxes(const base::TableRow& difficulty, float factor)
{
    modes::LootBoxRaceRewards boxes{base::RoundToInt(difficulty.Get<float>("boxChance") * factor)};
    for (const int share : difficulty.Get<std::vector<int>>("boxes")) {
        // The type comes from the position in the list, as the size before the push is 0, then 1
        // and so on. The order of the `boxes` column therefore has to follow the order of
        // `LootBoxType`.
        const auto rarity = static_cast<LootBoxType>(boxes.lootBoxRaceRewardsData.size());
        boxes.lootBoxRaceRewardsData.push_back({rarity, share});
    }
    return boxes;
}

// Builds one entry for each row of `reward_lengths`, in table order, and fills it with the reward
// rows that belong to this difficulty.
modes::QuickRaceRewards ExpandDifficulty(const base::TableRow& difficulty)
{
    const base::Table rows = LoadModeTable("rewards");
    modes::QuickRaceRewards rewards;
    for (const base::TableRow& length : LoadModeTable("reward_lengths")) {
        const float factor = length.Get<float>("factor");
        modes::RaceRewards race{length.Get<core::RaceLength>("length"),
                                ExpandLootBoxes(difficulty, factor)};
        for (const base::TableRow& row : rows) {
            // Rows are matched by the text of their difficulty, so a spelling that differs from
            // the difficulty table leaves the row out.
            if (row.Text("difficulty") != difficulty.Text("difficulty")) continue;
            race.raceRewardsDatas.push_back(ExpandRow(row, factor));
        }
        rewards.raceRewards.push_back(std::move(race));
    }
    return rewards;
}

/// `prize` is the first word of the prize's columns.
modes::RaceSriesRewardsHolder ExpandTier(const base::TableRow& tier, const std::string& prize,
                                         float purse)
{
    // The prefix picks the columns: "first" reads `firstPurses`, `firstPremium` and `firstBox`.
    // Only the coins are multiplied by the purse of the class.
    const Range purses = RangeOf(tier, prize + "Purses");
    const int premium = tier.Get<int>(prize + "Premium");
    // A premium of 0 in the table switches the premium prize off.
    return {.coins = true,
            .min = base::RoundToInt(purses.from * purse),
            .max = base::RoundToInt(purses.to * purse),
            .braskCoins = premium > 0,
            .braskCoinsValue = premium,
            .lootBoxType = tier.Get<LootBoxType>(prize + "Box")};
}

// Crosses the prize tiers with the car classes. Row numbers serve as array positions in both
// tables, so each needs at least as many rows as its array has slots, in the same order.
void AddSeriesPrizes(modes::Rewards& rewards)
{
    const base::Table classes = LoadModeTable("classes");
    const base::Table tiers = LoadModeTable("series_prizes");
    for (std::size_t tier = 0; tier < rewards.raceSeriesRewardChance.size(); ++tier) {
        rewards.raceSeriesRewardChance[tier] = tiers.at(tier).Get<int>("chance");
        for (std::size_t rank = 0; rank < rewards.raceSeriesRewards.size(); ++rank) {
            const float purse = classes.at(rank).Get<float>("purse");
            modes::RaceSeriesRewards& prizes = rewards.raceSeriesRewards[rank];
            prizes.carClass = classes[rank].Get<cars::CarType>("class");
            prizes.firstReward[tier] = ExpandTier(tiers[tier], "first", purse);
            prizes.secondReward[tier] = ExpandTier(tiers[tier], "second", purse);
        }
    }
}

// The argument is ignored, so the same rewards come back whatever name is asked for.
modes::Rewards ProvideRewards(std::string_view)
{
    modes::Rewards rewards;
    // `index` selects the member of `Rewards` to fill, so `kByDifficulty` must list its members in
    // the order in which the difficulties are visited.
    ForEachDifficulty([&](const base::TableRow& difficulty, std::size_t index) {
        rewards.*modes::Rewards::kByDifficulty[index] = ExpandDifficulty(difficulty);
    });
    AddSeriesPrizes(rewards);
    return rewards;
}

// A namespace-scope object: its constructor runs during static initialisation, without a call from
// elsewhere in the code.
const engine::AssetProvider<modes::Rewards> kRewards("Rewards", ProvideRewards);

}  // namespace
}  // namespace forge
