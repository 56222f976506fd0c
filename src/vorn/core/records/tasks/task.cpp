#include "vorn/core/records/tasks/task.h"

#include <span>

#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/common/saturating.h"

namespace vorn {

bool TaskTier::AddPoints(int points, int currentSteps) const
{
    return SaturatingAdd(points, currentSteps) >= StepsToComplete;
}

void BaseTaskState::MarkRewardsAsGranted()
{
    if (TierIndex == 0) return;
    GrantedRewards.clear();
    for (int tier = 0; tier < TierIndex; ++tier) {
        GrantedRewards.push_back(tier);
    }
    if (IsComplete) GrantedRewards.push_back(TierIndex);
}

const TaskTier* VornTask::CurrentTier() const
{
    const auto index = static_cast<std::size_t>(TierIndex());
    return index < TierList.size() ? &TierList[index] : nullptr;
}

void VornTask::RemoveLastTier()
{
    if (!TierList.empty()) TierList.pop_back();
}

std::optional<ProfileEventContainer> VornTask::GetEvents() const
{
    if (Type != TaskType::TIERED) return Events;
    return CurrentTier() ? CurrentTier()->Events : std::nullopt;
}

bool VornTask::IsLevelLocking(int level) const
{
    if (!IsLockedByLevel) return false;
    switch (LevelFilter) {
        case IntFilter::EQUAL_OR_GREATER:
            return level < LockLevel;
        case IntFilter::EQUAL:
            return level != LockLevel;
        case IntFilter::EQUAL_OR_LESS:
            return level > LockLevel;
    }
    return false;
}

bool VornTask::IsRewardAvailable() const
{
    const auto due = GetNotRewardedObject();
    return due && !due->IsEmpty() && !Rewarded();
}

std::optional<RewardObject> VornTask::GetNotRewardedObject() const
{
    return RewardDue(Reward, &TaskTier::Reward);
}

void VornTask::MarkAsNotRewarded()
{
    if (!TaskState) return;
    TaskState->Rewarded = false;
    TaskState->GrantedRewards.clear();
}

std::optional<RewardObject> VornTask::RewardDue(const std::optional<RewardObject>& whole,
                                                std::optional<RewardObject> TaskTier::*ofTier) const
{
    if (Type != TaskType::TIERED) return Rewarded() ? std::nullopt : whole;

    RewardObject due;
    const int passed = IsComplete() ? GetNextTierIndex() : std::max(0, TierIndex());
    for (const TaskTier& tier : std::span(TierList).first(
             std::min(static_cast<std::size_t>(std::max(passed, 0)), TierList.size()))) {
        if (!Contains(TaskState->GrantedRewards, tier.Index)) due = due.MergeReward(tier.*ofTier);
    }
    return due;
}

std::optional<ClanEventContainer> VornClanTask::GetClanEvents() const
{
    if (Type != TaskType::TIERED) return ClanEvents;
    return CurrentTier() ? CurrentTier()->ClanEvents : std::nullopt;
}

std::optional<RewardObject> VornClanTask::GetNotRewardedObjectForProfile() const
{
    return RewardDue(ProfileReward, &TaskTier::AdditionalReward);
}

}  // namespace vorn
