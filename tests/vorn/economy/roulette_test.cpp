/*
 * Plays the prize wheel through the roulette module and checks what reaches the currency and
 * inventory caches. Listeners on those two modules and the callbacks of the calls write into one
 * shared list, steps, so a test compares the order of announcements as well as their content.
 * Taking the steps empties the list, so a later check sees just what came after the earlier one.
 */
#include "support/backend_fixture.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/roulette/roulette_module.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

class Roulette : public support::BackendTest {
protected:
    // The member initialisers below sign ann in before SetUp runs, so what that sign-in announces
    // is not recorded.
    void SetUp() override
    {
        currency.OnCurrencyUpdated.Add([&](const VornCurrency& balance) {
            steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
        });
        inventory.OnItemAdded.Add(Note("item"));
        inventory.OnLootboxAdded.Add(Note("box"));
    }

    std::size_t CachedItems()
    {
        return inventory.GetInventoryFromCache(nullptr).VornInstances.size();
    }

    VornRouletteModule& roulette = VornModule::Get<VornRouletteModule>();
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    const std::string ann = SignInAs("ann");
};

TEST_F(Roulette, EveryPositionOfTheWheelHasAPictureAndAPrize)
{
    const auto table = RESULT_OF(VornGetRouletteTableResult, roulette.GetRouletteTable(done)).Table;
    // Without a minimum size the loop below would pass on an empty table.
    ASSERT_GE(table.Positions.size(), 8u);
    for (const RoulettePosition& position : table.Positions) {
        EXPECT_FALSE(AvatarUtils::GetSprite(position).empty()) << position.ID;
        // A missing reward becomes an empty one here, so it fails the check instead of throwing.
        EXPECT_FALSE(position.Reward.value_or(RewardObject{}).IsEmpty()) << position.ID;
    }
}

// Whatever the wheel stops on, the prize is in the caches by the time the caller hears of it,
// and the balances are announced as soon as they are read back.
TEST_F(Roulette, ASpinBringsItsPrizeIntoTheCachesOnceADay)
{
    const auto spin = RESULT_OF(VornSpinRouletteResult, roulette.Spin(done));
    const GrantRewardResult& prize = spin.RewardResult.value();
    const RewardObject& reward = spin.Position.Reward.value();
    EXPECT_EQ(prize.OriginReward, reward);

    // The parentheses pick the count constructor: two instances give "item", "item", and none
    // leave "done" as the first step.
    std::vector<std::string> expected(prize.GrantedInstances.size(),
                                      reward.Lootboxes.empty() ? "item" : "box");
    expected.emplace_back("done");
    for (const auto& [code, amount] : prize.GrantedCurrencies.value()) {
        // The prize is added to the opening balance with no price taken off, so 100 CR is
        // announced as "1100 CR".
        expected.push_back(fmt::format("{} {}", (code == "CR" ? 1000 : 25) + amount, code));
    }
    EXPECT_THAT(TakeSteps(), ElementsAreArray(expected));
    EXPECT_EQ(CachedItems(), prize.GrantedInstances.size());

    // The refused spin still answers its caller, but announces no item or balance and leaves the
    // cache at its size.
    EXPECT_EQ(ERROR_OF(roulette.Spin(done)).VornCode, ErrorCode::ACTION_BLOCKED);
    EXPECT_THAT(TakeSteps(), ElementsAre("done"));
    EXPECT_EQ(CachedItems(), prize.GrantedInstances.size());

    Clock().Advance(24h);
    EXPECT_FALSE(RESULT_OF(VornSpinRouletteResult, roulette.Spin(done)).Position.ID.empty());
}

TEST_F(Roulette, AFailedCallRefreshesNothing)
{
    link->FailNext("SpinRoulette");
    ERROR_OF(roulette.Spin(done));
    link->FailNext("GetRouletteTable");
    ERROR_OF(roulette.GetRouletteTable(done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done"));
    // Balances are read back after a successful spin, so a failed one must not even send the
    // request.
    EXPECT_TRUE(link->Sent("GetProfileVirtualCurrency").empty());
}

}  // namespace
}  // namespace vorn
