/*
 * Works out, for one level and one player, which rewards are collected, locked or ready to
 * collect. The constructor copies the player's flags out of the shared state, and RebuildLevel
 * fills in what depends on the level itself. The queries combine those copies with the daily
 * timer, which reads the shared instance and state directly and does not apply when either is
 * null.
 */
#include "vorn/core/records/battle_pass/battle_pass_level_info.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {

using enum BattlePassRewardType;

// Both pointers must be non-null. Members initialise in declaration order, so PassInstance and
// State have to stay declared after the fields read through the parameters, which the moves leave
// null.
BattlePassLevelInfo::BattlePassLevelInfo(std::shared_ptr<const BattlePassInstance> instance,
                                         std::shared_ptr<const BattlePassUserInfo> profileState,
                                         BattlePassLevel level, int index, int maxIndex)
    : BattlePassID(profileState->BattlePassID),
      ProfilePassLevel(profileState->PlayerLevel),
      ExpOfCurrentLevel(profileState->ExpOfCurrentLevel),
      ExpStep(instance->ExpStep),
      IsPassActive(profileState->IsActive),
      PremiumAccess(profileState->PremiumAccess),
      ExtraLevelAccess(profileState->ExtraLevelAccess),
      IsLast(index == maxIndex),
      MaxIndex(maxIndex),
      PassInstance(std::move(instance)),
      State(std::move(profileState))
{
    RebuildLevel(std::move(level), index);
}

void BattlePassLevelInfo::RebuildLevel(BattlePassLevel level, int index)
{
    LevelDetail = std::move(level);
    LevelIndex = index;
    IsExtraLevel = LevelDetail.IsExtraLevel;
    IsDefaultRewardCollected = State && Contains(State->CollectedSimpleReward, index);
    IsPremiumRewardCollected = State && Contains(State->CollectedPremiumReward, index);
}

// Marks only this row; the shared State is const and stays as it was, so a later RebuildLevel sets
// the flags from State again.
void BattlePassLevelInfo::CollectReward(BattlePassRewardType type)
{
    if (type == DEFAULT) IsDefaultRewardCollected = true;
    if (type == PREMIUM) IsPremiumRewardCollected = true;
}

std::optional<RewardObject> BattlePassLevelInfo::GetReward(BattlePassRewardType type) const
{
    if (type == DEFAULT) return LevelDetail.DefaultReward;
    return type == PREMIUM ? LevelDetail.PremiumReward : std::nullopt;
}

bool BattlePassLevelInfo::IsRewardCollected(BattlePassRewardType type) const
{
    return (type == DEFAULT && IsDefaultRewardCollected) ||
           (type == PREMIUM && IsPremiumRewardCollected);
}

std::optional<base::DateTime> BattlePassLevelInfo::GetLimitDate() const
{
    if (!PassInstance || !State) return std::nullopt;
    const int perDay = PassInstance->AvailableRewardsPerDay;
    if (!PassInstance->TimeLimitedRewardEnabled || perDay == 0) return std::nullopt;
    if (State->DisableTimeLimit || !State->LimitStartDate) return std::nullopt;
    // Integer division groups levels by day: with 3 per day, levels 0 to 2 open at the start date
    // and 3 to 5 one day later. The zero check above protects this division.
    return *State->LimitStartDate + std::chrono::days(LevelIndex / perDay);
}

bool BattlePassLevelInfo::IsRewardLockedByTimer(base::DateTime requestDate) const
{
    const auto opens = GetLimitDate();
    return opens && *opens > requestDate;
}

bool BattlePassLevelInfo::IsRewardLocked(BattlePassRewardType type) const
{
    // An inactive pass reports no lock, so callers must test IsPassActive as well, as
    // IsRewardAvailableToCollect does.
    if (!IsPassActive) return false;
    return (type == PREMIUM && !PremiumAccess) || IsExtraLevelLocked() || IsRewardLockedByTimer();
}

bool BattlePassLevelInfo::IsRewardAvailableToCollect(BattlePassRewardType type) const
{
    return HasRowAccess(type) && IsPassActive && ProfilePassLevel >= LevelIndex &&
           !IsRewardCollected(type) && !IsRewardLocked(type);
}

bool BattlePassLevelInfo::RewardIsActive(BattlePassRewardType type) const
{
    // A reached or timer-locked level counts as active only if it can be collected now, so a
    // collected reward does not. A level still ahead needs just an open row, an active pass and no
    // extra-level lock.
    if (ProfilePassLevel >= LevelIndex || IsRewardLockedByTimer())
        return IsRewardAvailableToCollect(type);
    return HasRowAccess(type) && IsPassActive && !IsExtraLevelLocked();
}

bool BattlePassLevelInfo::HasRowAccess(BattlePassRewardType type) const
{
    return type == DEFAULT || (type == PREMIUM && PremiumAccess);
}

}  // namespace vorn
