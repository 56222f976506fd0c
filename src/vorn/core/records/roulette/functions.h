/*
 * Describes the two roulette cloud functions, one fetching the table and one spinning, together
 * with the reply record of a spin.
 */
#pragma once

#include <optional>
#include <tuple>

#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/roulette/roulette.h"

namespace vorn {

/// Reply of "SpinRoulette".
struct FunctionSpinRouletteResult {
    // Optional, so a reply can name the dropped position without a grant result; test it before
    // use.
    std::optional<GrantRewardResult> RewardResult;
    RoulettePosition DroppedPosition;

    RECORD_FIELDS(RewardResult, DroppedPosition)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionBaseRequest, RouletteTable> GetRouletteTableMethod{
    "GetRouletteTable"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionSpinRouletteResult> SpinRouletteMethod{
    "SpinRoulette"};

// A new roulette function must be added here as well as declared above.
inline constexpr std::tuple kRouletteFunctions{GetRouletteTableMethod, SpinRouletteMethod};

}  // namespace AzureFunctions

}  // namespace vorn
