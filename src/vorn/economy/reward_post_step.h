#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Where a module's reward event falls: last for a reward that was picked up, and ahead of the
/// items for one that came with points or experience.
enum class RewardEventOrder { AfterItems, BeforeItems };

/// Brings the cached balances and inventory up to date with a reward that the server granted to
/// `profileID`. It does nothing without a reward, or when that player is no longer signed in.
void RunRewardPostStep(const std::string& profileID, const std::optional<GrantRewardResult>& reward,
                       const base::Event<const GrantRewardResult&>& onReward = {},
                       RewardEventOrder order = RewardEventOrder::AfterItems);

}  // namespace vorn
