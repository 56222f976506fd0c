#pragma once

#include <optional>
#include <string>

#include "server/rules/call.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace server {

/// Gives an account or a clan all of a reward at once.
vorn::GrantRewardResult GrantReward(const Call& call, const std::string& ownerID,
                                    const vorn::RewardObject& reward);
/// Grants the reward, or sends it to a player's inbox and returns nothing, as `delivery` says.
std::optional<vorn::GrantRewardResult> DeliverReward(
    const Call& call, const std::string& ownerID, const std::optional<vorn::RewardObject>& reward,
    const std::optional<vorn::RewardDelivery>& delivery);

}  // namespace server
