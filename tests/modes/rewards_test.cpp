/*
 * Pins the arithmetic of race rewards: the base calculation, the chance and tier rolls, and the
 * purses that SetRaceData leaves in RaceBuilder. Rewards depend on the current car's points and
 * price, so tests set the car up before they ask for a reward. Where a roll decides the result, a
 * scripted sequence replaces chance, and the order of the calls decides which number each one
 * gets. The remaining tests compare the reward tables with each other and with running costs.
 */
#include "modes/model/rewards/rewards.h"

#include <numeric>

#include "base/random.h"
#include "core/model/race_options.h"
#include "garage/model/repairs.h"
#include "modes/model/ladder/ladder_data.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/modes_fixture.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

using base::ScriptedRandom;
using cars::CarType;
using core::GameType;
using core::RaceDifficulty;
using core::RaceLength;
using garage::LootBoxType;
using race::RaceBuilder;

using RewardsTest = ModesTest;

TEST_F(RewardsTest, CoinsShrinkWithTheClassOfTheCarsPointsButNeverToNothing)
{
    // Ten percent of the price is divided by a class factor: 10,000 gives 1000 undivided at 400
    // points, 30,000 gives 3000 halved to 1500, and 90,000 gives 9000 cut to a third, 3000. A
    // price of 5 would round down to nothing and is raised to 1.
    for (const auto& [points, price, coins] : {std::tuple{400, 10'000, 1000},
                                               {1500, 30'000, 1500},
                                               {2800, 90'000, 3000},
                                               {2800, 5, 1}}) {
        SetPoints(points);
        EXPECT_EQ(Rewards::CalculateReward(10, price), coins) << points;
    }
    // The minimum of one does not apply to a zero reward, which stays zero here and for the other
    // currency below.
    EXPECT_EQ(Rewards::CalculateReward(0, 90'000), 0);
    EXPECT_EQ(Rewards::CalculateBraskCoinsReward(400, 1200), 3);
    EXPECT_EQ(Rewards::CalculateBraskCoinsReward(400, 100), 1);
    EXPECT_EQ(Rewards::CalculateBraskCoinsReward(0, 1200), 0);
}

TEST_F(RewardsTest, ARangeFromZeroDrawsNothingAndAChanceCanMiss)
{
    // The range from zero must leave the script untouched. The next call then spends 31 and misses
    // a chance of 30; the last one spends 30, which still hits, and takes 7 as its value. Had the
    // first call drawn, the 31 would be gone and the later results would shift.
    const ScriptedRandom draws{31, 30, 7};
    const RewardsValues chancy{.withChance = true, .chanceToWin = 30, .min = 5, .max = 9};
    EXPECT_EQ(Rewards::CalculateRewardPercent({true, 100, 0, 9}), 0);
    EXPECT_EQ(Rewards::CalculateRewardPercent(chancy), 0);
    EXPECT_EQ(Rewards::CalculateRewardPercent(chancy), 7);
}

TEST_F(RewardsTest, SeriesTiersSplitTheRollAndExcludeTheTopOfTheirCoins)
{
    Rewards rewards{.raceSeriesRewardChance = {60, 30, 10}};
    const RaceSeriesRewards tiers{.firstReward = {{{.coins = true, .min = 500, .max = 1000},
                                                   {.braskCoins = true, .braskCoinsValue = 4},
                                                   {.lootBoxType = LootBoxType::Rare}}}};
    // The chances add up to the bounds 60, 90 and 100, each inclusive. So 60 lands in the first
    // tier, 61 and 90 in the second, and 91 in the third. The 5000 is the coin draw of the first
    // tier, held to 999 because the maximum of 1000 is excluded.
    const ScriptedRandom draws{60, 5000, 61, 90, 91};
    EXPECT_EQ(rewards.GetRewardHolder(tiers, true).coins, 999);
    EXPECT_EQ(rewards.GetRewardHolder(tiers, true).braskCoins, 4);
    EXPECT_EQ(rewards.GetRewardHolder(tiers, true).braskCoins, 4);
    EXPECT_EQ(rewards.GetRewardHolder(tiers, true).lootBox, LootBoxType::Rare);
    // Classes without a table of their own fall back to another class's.
    EXPECT_EQ(Rewards::Get().GetRewardsType(CarType::Class_X).carClass, CarType::Class_A);
    EXPECT_EQ(Rewards::Get().GetRewardsType(CarType::Electric).carClass, CarType::Class_I);
}

TEST_F(RewardsTest, TheLadderPaysByItsCurveAndPremiumOnEveryTenthRace)
{
    for (const auto& [won, coins] : {std::pair{0, 10}, {1, 26}, {9, 251}, {19, 662}}) {
        // The third counter is the one that the half mile reads, and it must be set before
        // SetRaceData works out the purse. With 9 or 19 wins, the race being prepared is a tenth
        // one and carries the premium.
        core::Player().GetLadderData().raceCounter = {0, 0, won, 0};
        SetRaceData(GameType::Ladder, RaceLength::Half_Mile);
        EXPECT_EQ(RaceBuilder::raceRewardsHolder.firstPlaceCoinsReward, coins);
        EXPECT_EQ(RaceBuilder::raceRewardsHolder.firstPlaceBraskCoinsReward > 0, won % 10 == 9);
    }
}

TEST_F(RewardsTest, AnEasyRacePaysTheLoserInFullAndAHarderOneAConsolation)
{
    // A reference, so each later SetRaceData shows through it.
    const RaceRewardsHolder& rewards = RaceBuilder::raceRewardsHolder;
    SetRaceData(GameType::QuickRace, RaceLength::One_Mile, RaceDifficulty::Easy);
    EXPECT_EQ(rewards.secondPlaceCoinsReward, rewards.firstPlaceCoinsReward);

    SetRaceData(GameType::QuickRace, RaceLength::One_Mile, RaceDifficulty::Hard);
    EXPECT_GT(rewards.secondPlaceCoinsReward, 40);
    EXPECT_LT(rewards.secondPlaceCoinsReward, rewards.firstPlaceCoinsReward);

    // With a car this cheap, the loser's share drops below the consolation minimum, and a value
    // from 30 to 40 takes its place. The check above 40 shows that the ordinary car earned more
    // than that minimum.
    Car().boughtValue = 100;
    SetRaceData(GameType::QuickRace, RaceLength::One_Mile, RaceDifficulty::Hard);
    EXPECT_THAT(rewards.secondPlaceCoinsReward, testing::AllOf(testing::Ge(30), testing::Le(40)));
}

TEST_F(RewardsTest, EachDifficultyHasItsOwnTableAndAHarderOnePaysMoreAtEveryLength)
{
    const std::vector<RaceDifficulty> difficulties = base::EnumValues<RaceDifficulty>();
    for (std::size_t harder = 1; harder < difficulties.size(); ++harder) {
        const Rewards& rewards = Rewards::Get();
        // Neighbours are compared in enum order, so the difficulties must stay declared from
        // easiest to hardest.
        const auto& lower = rewards.GetQuickRaceRewardsValues(difficulties[harder - 1]).raceRewards;
        const auto& upper = rewards.GetQuickRaceRewardsValues(difficulties[harder]).raceRewards;
        ASSERT_EQ(lower.size(), upper.size());
        for (std::size_t length = 0; length < upper.size(); ++length) {
            EXPECT_GT(upper[length].raceRewardsDatas.at(0).percentageCoins.min,
                      lower[length].raceRewardsDatas.at(0).percentageCoins.min)
                << base::EnumName(difficulties[harder]) << " "
                << base::EnumName(upper[length].raceLength);
        }
    }
}

TEST_F(RewardsTest, TenOfTheCheapestRacesPayForTheirFuelAndRepairs)
{
    constexpr int kTankPrice = 500;
    for (const auto model : {cars::CarName::CIT_2CV, cars::CarName::N_GTRR35}) {
        // Equip also makes this the current car, so costs and rewards refer to the same one. The
        // bill is a tank, one engine repair and two tire repairs.
        const int price = Equip(model).boughtValue;
        const int repairs = garage::RepairTerms::Of(cars::CarComponentType::Engine).Price(price) +
                            2 * garage::RepairTerms::Of(cars::CarComponentType::Tires).Price(price);
        EXPECT_GT(10 * EasyRaceRewards(RaceLength::Double_Quarter_Mile).firstPlaceCoinsReward,
                  kTankPrice + repairs);
    }
}

TEST_F(RewardsTest, EveryLootTableFallsFromCommonToLegendaryAndIsComplete)
{
    for (const RaceDifficulty difficulty : base::EnumValues<RaceDifficulty>()) {
        const auto& lengths = Rewards::Get().GetQuickRaceRewardsValues(difficulty).raceRewards;
        ASSERT_EQ(lengths.size(), 4u);
        std::vector<int> shares;
        for (const auto& box : lengths.front().lootBoxRaceRewards.lootBoxRaceRewardsData) {
            shares.push_back(box.chanteToWin);
        }
        // Equal neighbouring shares pass too; a share that rises does not.
        EXPECT_TRUE(std::ranges::is_sorted(shares, std::greater()));
        EXPECT_EQ(std::reduce(shares.begin(), shares.end()), 100);
    }
}

}  // namespace
}  // namespace modes
