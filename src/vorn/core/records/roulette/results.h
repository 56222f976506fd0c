#pragma once

#include <optional>

#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/roulette/roulette.h"

namespace vorn {

/// Answer of `GetRouletteTable`.
struct VornGetRouletteTableResult : VornBaseResult {
    RouletteTable Table;

    DERIVED_RECORD_FIELDS(VornBaseResult, Table)
};

/// Answer of `Spin`.
struct VornSpinRouletteResult : VornBaseResult {
    std::optional<GrantRewardResult> RewardResult;  ///< What the spin granted.
    RoulettePosition Position;                      ///< Where the wheel stopped.

    DERIVED_RECORD_FIELDS(VornBaseResult, RewardResult, Position)
};

}  // namespace vorn
