#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/record.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// One level as one player sees it: which rewards are collected, collectable or locked.
struct BattlePassLevelInfo {
    std::string BattlePassID;
    BattlePassLevel LevelDetail;
    int LevelIndex = 0;
    int ProfilePassLevel = 0;
    int ExpOfCurrentLevel = 0;
    int ExpStep = 0;
    bool IsPassActive = false;
    bool PremiumAccess = false;
    bool ExtraLevelAccess = false;
    bool IsExtraLevel = false;
    bool IsPremiumRewardCollected = false;
    bool IsDefaultRewardCollected = false;
    bool IsLast = false;
    int MaxIndex = 0;
    std::shared_ptr<const BattlePassInstance> PassInstance;  ///< Shared by the rows of a pass.
    std::shared_ptr<const BattlePassUserInfo> State;

    BattlePassLevelInfo() = default;
    BattlePassLevelInfo(std::shared_ptr<const BattlePassInstance> instance,
                        std::shared_ptr<const BattlePassUserInfo> profileState,
                        BattlePassLevel level, int index, int maxIndex);

    void RebuildLevel(BattlePassLevel level, int index);
    void CollectReward(BattlePassRewardType type);

    std::optional<RewardObject> GetReward(BattlePassRewardType type) const;
    bool IsRewardCollected(BattlePassRewardType type) const;
    bool IsExtraLevelLocked() const { return IsExtraLevel && !ExtraLevelAccess; }
    bool IsCurrent() const { return LevelIndex == ProfilePassLevel; }
    bool IsPassed() const { return LevelIndex < ProfilePassLevel; }

    /// When the daily timer opens this level, in local time; none when the timer does not apply.
    std::optional<base::DateTime> GetLimitDate() const;
    bool IsRewardLockedByTimer(base::DateTime requestDate = base::LocalNow()) const;
    bool IsRewardLocked(BattlePassRewardType type) const;
    bool IsRewardAvailableToCollect(BattlePassRewardType type) const;
    /// Whether the reward is drawn at full strength.
    bool RewardIsActive(BattlePassRewardType type) const;

    RECORD_FIELDS(BattlePassID, LevelDetail, LevelIndex, ProfilePassLevel, ExpOfCurrentLevel,
                  ExpStep, IsPassActive, PremiumAccess, ExtraLevelAccess, IsExtraLevel,
                  IsPremiumRewardCollected, IsDefaultRewardCollected, IsLast, MaxIndex)

private:
    bool HasRowAccess(BattlePassRewardType type) const;
};

}  // namespace vorn
