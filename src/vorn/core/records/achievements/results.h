#pragma once

#include <optional>

#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/rewards/reward.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/records/tasks/task_tables.h"

namespace vorn {

/// Answer of `GetAchievementsTable` and related calls.
struct VornGetAchievementsTableResult : VornBaseResult {
    vorn::AchievementsData AchievementsData;

    DERIVED_RECORD_FIELDS(VornBaseResult, AchievementsData)
};

/// Answer of `AddAchievementPoint` and `UpdateAchievementPoint`.
struct VornModifyAchievementPointResult : VornBaseResult {
    VornTask Achievement;              ///< After the change.
    bool CompleteAchievement = false;  ///< It became complete.
    bool CompleteTier = false;         ///< A tier became complete.
    std::optional<GrantRewardResult> ReceivedReward;

    DERIVED_RECORD_FIELDS(VornBaseResult, Achievement, CompleteAchievement, CompleteTier,
                          ReceivedReward)
};

/// Answer of `PickupAchievementReward`.
struct VornPickupAchievementRewardResult : VornBaseResult {
    VornTask Achievement;
    std::optional<GrantRewardResult> ReceivedReward;

    DERIVED_RECORD_FIELDS(VornBaseResult, Achievement, ReceivedReward)
};

/// Answer of `ResetAchievement`.
struct VornResetAchievementResult : VornBaseResult {
    VornTask Achievement;  ///< After the reset.

    DERIVED_RECORD_FIELDS(VornBaseResult, Achievement)
};

/// An achievement that was completed, with its reward.
struct VornCompleteAchievementResult : VornBaseResult {
    VornTask Achievement;
    std::optional<RewardObject> ReceivedReward;

    DERIVED_RECORD_FIELDS(VornBaseResult, Achievement, ReceivedReward)
};

}  // namespace vorn
