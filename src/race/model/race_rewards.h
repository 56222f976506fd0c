#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/model/race_results.h"
#include "core/model/team_names.h"

namespace modes {
struct RaceRewardsHolder;
}

namespace race {

/// A sum in both currencies. Raises in per cent leave fractions, which are paid too.
struct Reward {
    float coins = 0;
    float braskCoins = 0;

    bool operator==(const Reward&) const = default;
};

/// What decides a race's pay, besides its table of rewards.
struct RaceOutcome {
    bool win = false;
    bool perfectStart = false;
    int perfectShift = 0;  ///< Perfect rows of the shift table.
    bool isVip = false;
    core::PlayerTeamNames team = core::PlayerTeamNames::None;
};

/// How many rows a race's reward has: one for each name of RaceRewardsType.
inline constexpr auto kRewardRowCount =
    static_cast<std::size_t>(std::ranges::count(EnumDeclaration(core::RaceRewardsType{}), ',')) + 1;

/// One for each RaceRewardsType, in its order; the last is the total.
using RewardRows = std::array<Reward, kRewardRowCount>;

/// The row of a RewardRows, or of anything else with one element for each RaceRewardsType.
template <class Rows>
auto& RowOf(Rows& rows, core::RaceRewardsType row)
{
    return rows[base::Index(row)];
}

RewardRows CalculateRewards(const modes::RaceRewardsHolder& rewards, const RaceOutcome& outcome);

/// What an ad multiplies a race's Zeda Rezaz by: the smaller the sum, the greater the factor.
float AdMultiplicator(float totalCoins);

/// A race's total after the ad, which also doubles its Duzir Eridi.
Reward Multiplied(Reward total, float adMultiplicator);

}  // namespace race
