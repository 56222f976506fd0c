/*
 * Checks that an address gets back exactly what it leased, even when leases are for nothing.
 * Leases are taken in different orders and then from three threads at once, and IsWhole afterwards
 * takes the full share to see that nothing is still held or returned twice.
 */
#include "server/transport/address_budget.h"

#include <algorithm>
#include <array>
#include <thread>

#include <gmock/gmock.h>

namespace server {
namespace {

constexpr std::size_t kShare = 100;

/// Whether the address has all of its share again, and no more.
bool IsWhole(AddressBudget& budget, std::string_view peer)
{
    // Stays held while one more is asked for; both go back on return.
    const AddressBudget::Lease all = budget.Take(peer, kShare);
    return all && !budget.Take(peer, 1);
}

// Leases of nothing are leases all the same: each is given back once, in whatever order, and the
// address's count ends where it began.
TEST(AddressBudget, LeasesOfNothingComeBackInEveryOrder)
{
    const auto budget = AddressBudget::Make(kShare, 10 * kShare);
    std::array<std::size_t, 4> amounts{0, 0, 15, 15};
    // Permutations are complete only when started from sorted order. Equal amounts are not told
    // apart, so there are 6 rounds.
    std::ranges::sort(amounts);
    do {
        std::array<AddressBudget::Lease, 4> leases;
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            leases[i] = budget->Take("127.0.0.1", amounts[i]);
            ASSERT_TRUE(leases[i]) << amounts[i];
        }
        std::array<std::size_t, 4> order{0, 1, 2, 3};
        do {
            auto given = leases;
            for (const std::size_t i : order) {
                given[i].reset();
            }
        } while (std::ranges::next_permutation(order).found);
        leases = {};
        ASSERT_TRUE(IsWhole(*budget, "127.0.0.1"));
    } while (std::ranges::next_permutation(amounts).found);

    EXPECT_TRUE(budget->TakeFromAll(0));
    EXPECT_FALSE(budget->Take("127.0.0.1", kShare + 1));
    EXPECT_TRUE(IsWhole(*budget, "127.0.0.1")) << "a refusal leaves nothing held";
}

TEST(AddressBudget, LeasesOfOneAddressFromTwoThreadsAllComeBack)
{
    const auto budget = AddressBudget::Make(kShare, 10 * kShare);
    const auto churn = [&](std::size_t first, std::size_t second) {
        // The lease given back first alternates; the other follows when the round ends.
        for (int i = 0; i < 20'000; ++i) {
            AddressBudget::Lease a = budget->Take("127.0.0.1", first);
            AddressBudget::Lease b = budget->Take("127.0.0.1", second);
            (i % 2 ? a : b).reset();
        }
    };
    {
        // The threads join at the closing brace, before the check. Together they hold 30 at most,
        // well within the share.
        std::jthread zeroFirst(churn, 0, 15), fifteenFirst(churn, 15, 0), both(churn, 0, 0);
    }
    EXPECT_TRUE(IsWhole(*budget, "127.0.0.1"));
}

}  // namespace
}  // namespace server
