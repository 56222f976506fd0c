#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// The kind of entity that a level or statistic belongs to.
NAMED_ENUM(VornEntityType, PLAYER, CHARACTER, CLAN, CUSTOM_ENTITY);

struct FunctionAddExpirienceResult;

/// The level state of a profile or clan. Experience values are totals.
struct LevelInfo {
    std::string TargetID;
    VornEntityType Type = VornEntityType::PLAYER;
    int CurrentLevel = 0;
    int PrevLevelExp = 0;  ///< Where the current level began.
    int NextLevelExp = 0;  ///< Where the next level begins.
    int CurrentExp = 0;
    std::optional<RewardObject> NextLevelReward;

    bool ReachMaxLevel() const { return CurrentExp != 0 && CurrentExp >= NextLevelExp; }
    /// The fill of the level bar, from 0 to 1.
    float GetProgress() const;
    FunctionAddExpirienceResult ToAddExpResult(
        bool reachNewLevel, std::optional<GrantRewardResult> newLevelReward) const;

    RECORD_FIELDS(TargetID, Type, CurrentLevel, PrevLevelExp, NextLevelExp, CurrentExp,
                  NextLevelReward)
};

/// The level state after experience was added.
struct FunctionAddExpirienceResult : LevelInfo {
    bool NewLevelReached = false;
    std::optional<GrantRewardResult> NewLevelReward;

    DERIVED_RECORD_FIELDS(LevelInfo, NewLevelReached, NewLevelReward)
};

}  // namespace vorn
