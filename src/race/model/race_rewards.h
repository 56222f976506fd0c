#pragma once

#include <array>

#include "core/model/enumerations.h"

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

/// One for each RaceRewardsType; the last is the total.
using RewardRows = std::array<Reward, 5>;

RewardRows CalculateRewards(const modes::RaceRewardsHolder& rewards, const RaceOutcome& outcome);

/// What an ad multiplies a race's Zeda Rezaz by: the smaller the sum, the greater the factor.
float AdMultiplicator(float totalCoins);

/// A race's total after the ad, which also doubles its Duzir Eridi.
Reward Multiplied(Reward total, float adMultiplicator);

}  // namespace race
