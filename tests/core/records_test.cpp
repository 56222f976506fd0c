/*
 * Exercises the plain data types behind the player without starting a game: ranks and prizes in a
 * profile, the list of owned cars, weighted picks, relative times and random arrays. The picks
 * draw from scripted rolls, so their outcomes at the edges of a share can be given exactly.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "core/model/cars.h"
#include "core/model/drop_prize.h"
#include "core/model/fuel_type.h"
#include "core/model/probabilities_items.h"
#include "core/model/profile.h"
#include "core/model/random_array.h"
#include "core/model/repetitive_text.h"
#include "plain_car.h"

namespace core {
namespace {

using cars::CarType;
using tests::PlainCar;

TEST(Profile, RankThresholdsAreWorkedOutInSinglePrecision)
{
    // Rank 150 lies one past the last and needs 0. Arithmetic in another precision may round some
    // of the other values differently.
    const std::pair<int, double> thresholds[] = {{0, 20},    {1, 52},     {9, 502},     {31, 2559},
                                                 {49, 4781}, {99, 12619}, {149, 22261}, {150, 0}};
    for (const auto& [rank, needed] : thresholds) {
        EXPECT_EQ(Profile{.rank = rank}.GetRankData().neededXp, needed) << rank;
    }
}

TEST(Profile, GainsOneRankAtATimeUpToTheLast)
{
    const base::Owner listener;
    std::vector<int> announced;
    // The event is static and so shared by all profiles; the listener is registered with an owner
    // that belongs to this test.
    Profile::rankGained.Add({&listener, [&](int shown) { announced.push_back(shown); }});

    Profile profile;
    // 100 less the 20 for rank 0 leaves 80. That would also pay the 52 for rank 1, but a call
    // gains one rank at most.
    profile.AdXp(100);
    EXPECT_EQ(std::pair(profile.rank, profile.currentXp), std::pair(1, 80));
    // Adding nothing still settles what is left over: 80 - 52 = 28.
    profile.AdXp(0);
    EXPECT_EQ(std::pair(profile.rank, profile.currentXp), std::pair(2, 28));

    profile.rank = Profile::kLastRank;
    profile.AdXp(1'000'000);
    EXPECT_EQ(std::pair(profile.rank, profile.currentXp), std::pair(149, 28));
    // Listeners get the rank counted from one, and the last rank announces nothing.
    EXPECT_THAT(announced, testing::ElementsAre(2, 3));
}

TEST(Profile, PrizesLandInTheSlotsThatSavesUse)
{
    Profile profile;
    *profile.ItemCount(DropPrize::GasTicketsPremium) = 1;
    *profile.ItemCount(DropPrize::GasTicketsRace) = 2;
    *profile.ItemCount(DropPrize::RareBlueprints) = 9;
    profile.ReduceNumberOfBlueprints(DropPrize::RareBlueprints, 4);
    // Coins are not a blueprint, so this must change no slot, and their count below reads 0.
    profile.ReduceNumberOfBlueprints(DropPrize::CoinsPrize, 5);

    EXPECT_THAT(profile.inventory.gasTickets, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(profile.inventory.blueprints, testing::ElementsAre(0, 0, 5, 0));
    EXPECT_EQ(profile.GetNumberOfBlueprints(DropPrize::CoinsPrize), 0);
}

TEST(Cars, OrderOfAdditionDecidesTiesAndTheNextEquippedCar)
{
    Cars owned{.equippedCar = "M"};
    // With no cars the answer falls back to Class_I, even though a car is named as equipped.
    EXPECT_EQ(owned.GetStrongestCar(), CarType::Class_I);
    owned.cars = {{"Z", PlainCar(90, CarType::Class_A)},
                  {"M", PlainCar(200, CarType::Class_F)},
                  {"B", PlainCar(200, CarType::Class_D)},
                  {"A", PlainCar(50, CarType::Class_H)}};
    // M and B both have a power of 200; M was added first and decides.
    EXPECT_EQ(owned.GetStrongestCar(), CarType::Class_F);

    owned.RemoveCar("Z");
    EXPECT_EQ(owned.equippedCar, "M");
    // The argument is the very field that this call changes. B follows M in order of addition,
    // whereas A would be first by name.
    owned.RemoveCar(owned.equippedCar);
    EXPECT_EQ(owned.equippedCar, "B");
}

TEST(Cars, OnlyATankOfNormalFuelThatIsNotFullRefills)
{
    Cars owned{.cars = {{"A", PlainCar()}}};
    EXPECT_FALSE(owned.CheckFuellForTimer("A"));
    owned.ChangeFuellAmount("A", 1, true);
    EXPECT_TRUE(owned.CheckFuellForTimer("A"));
    owned.SetFuellType("A", FuellType::Race);
    EXPECT_FALSE(owned.CheckFuellForTimer("A"));
}

TEST(WeightedPick, WalksFromTheLargestShareAndAnswersInTheCallersOrder)
{
    // The shares are walked as 60, 30, 10: rolls up to 60 give index 1, up to 90 index 2, and the
    // rest index 0. A roll equal to a bound still belongs to the share below it.
    const std::pair<double, int> whole[] = {{1, 1}, {60, 1}, {61, 2}, {90, 2}, {91, 0}, {100, 0}};
    for (const auto& [roll, index] : whole) {
        // Not passed on to the pick: it supplies the rolls simply by being alive.
        const base::ScriptedRandom dice{roll};
        EXPECT_EQ(ProbabilitiesItems::GetIntegerItems(std::array{10, 60, 30}, false), index)
            << roll;
    }
    // Walked as 5, 3, 2, so the bounds lie at 5, 8 and 10.
    const std::pair<double, int> tenths[] = {{5, 2}, {6, 1}, {8, 1}, {9, 0}};
    for (const auto& [roll, index] : tenths) {
        const base::ScriptedRandom dice{roll};
        EXPECT_EQ(ProbabilitiesItems::GetFloatItems(std::array{2.f, 3.f, 5.f}, true), index)
            << roll;
    }
    const base::ScriptedRandom beyondAllShares{51};
    EXPECT_EQ(ProbabilitiesItems::GetIntegerItems(std::array{20, 30}, false), 0);
}

TEST(WeightedPick, ALootBoxAlwaysHoldsAPrize)
{
    const garage::LootBoxDrop::Tiers tiers = {
        {.percentage = 60, .prizes = {{.chance = 50, .amount = 1}, {.chance = 50, .amount = 2}}},
        {.percentage = 30, .prizes = {{.chance = 20, .amount = 3}, {.chance = 20, .amount = 4}}}};
    const auto amountFor = [&](std::initializer_list<double> rolls) {
        const base::ScriptedRandom dice(rolls);
        return ProbabilitiesItems::GetLootBoxPrize(tiers).amount;
    };
    // 60 is still the first tier, and 50.5 is past its first prize of 50.
    EXPECT_EQ(amountFor({60, 50.5}), 2);
    EXPECT_EQ(amountFor({60.5, 20}), 3);
    // The tier's chances add up to 40, so 41 hits nothing and a third roll picks the prize by its
    // index.
    EXPECT_EQ(amountFor({90, 41, 1}), 4) << "beyond the tier's prizes: any of them";
    EXPECT_EQ(amountFor({91}), 1) << "beyond the tiers: the very first";
}

TEST(RepetitiveText, LastSeenUsesTheLargestWholeUnit)
{
    using namespace std::chrono_literals;
    // 53 hours are two days and five hours; the smaller units are dropped, not rounded. Below a
    // minute the text is empty.
    EXPECT_EQ(RepetitiveText::GetLastOnlineNotification(53h), "Last seen 2d ago");
    EXPECT_EQ(RepetitiveText::GetLastOnlineNotification(1h), "Last seen 1h ago");
    EXPECT_EQ(RepetitiveText::GetLastOnlineNotification(3599s), "Last seen 59m ago");
    EXPECT_EQ(RepetitiveText::GetLastOnlineNotification(59s), "");
}

TEST(RandomArray, LeavesOutItsUpperBound)
{
    // With 200 even draws from three values, missing 3 or 5 by chance is practically impossible.
    const std::vector<int> numbers = RandomArray::GenerateArray(200, 3, 6);
    EXPECT_EQ(std::ranges::min(numbers), 3);
    EXPECT_EQ(std::ranges::max(numbers), 5);
}

}  // namespace
}  // namespace core
