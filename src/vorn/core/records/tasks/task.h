#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/actions/clan_events.h"
#include "vorn/core/records/actions/profile_events.h"
#include "vorn/core/records/common/int_filter.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/json/json_plugin.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// How a task is completed.
NAMED_ENUM(TaskType, ONE_SHOT, STEPS, TIERED);

/// Which tasks a query returns.
NAMED_ENUM(TasksState, ALL, ACTIVE, COMPLETED);

/// Whether points are added to a task's count or replace it.
NAMED_ENUM(ModifyMethod, ADD, UPDATE);

/// One tier of a tiered task.
struct TaskTier {
    int Index = 0;  ///< Its place in the tier list.
    int StepsToComplete = 0;
    int CurrentSteps = 0;
    bool OverrideDescription = false;
    std::string Description;
    std::optional<RewardObject> Reward;
    std::optional<ProfileEventContainer> Events;
    std::optional<RewardObject> AdditionalReward;  ///< For each member, in a clan task.
    std::optional<ClanEventContainer> ClanEvents;

    /// Whether the points would complete the tier; changes nothing.
    bool AddPoints(int points, int currentSteps) const;

    RECORD_FIELDS(Index, StepsToComplete, CurrentSteps, OverrideDescription, Description, Reward,
                  Events, AdditionalReward, ClanEvents)
};

/// One player's or clan's state of a task.
struct BaseTaskState {
    bool IsComplete = false;
    int CurrentStep = 0;
    bool Rewarded = false;
    bool IsAvailable = false;
    int TierIndex = 0;
    std::vector<int> GrantedRewards;  ///< The tiers whose rewards were granted.

    /// Marks the tiers reached as granted; does nothing at the first tier.
    void MarkRewardsAsGranted();

    RECORD_FIELDS(IsComplete, CurrentStep, Rewarded, IsAvailable, TierIndex, GrantedRewards)
};

/// A goal: an achievement, or a profile, battle-pass or clan task.
struct VornTask : ICustomData<VornTaskCustomData> {
    std::string ID;
    std::string Title;
    std::string Description;
    std::string Tag;
    std::string PoolID;
    TaskType Type = TaskType::ONE_SHOT;
    int Steps = 0;
    bool IsLockedByLevel = false;
    int LockLevel = 0;
    IntFilter LevelFilter = IntFilter::EQUAL_OR_GREATER;
    std::string ExternalUrl;
    std::optional<RewardObject> Reward;  ///< Unless the task is tiered.
    std::vector<TaskTier> TierList;
    std::optional<BaseTaskState> TaskState;  ///< Absent in a bare definition.
    std::optional<ProfileEventContainer> Events;

    bool IsComplete() const { return TaskState && TaskState->IsComplete; }
    bool IsAvailable() const { return !TaskState || TaskState->IsAvailable; }
    bool Rewarded() const { return !TaskState || TaskState->Rewarded; }
    int TierIndex() const { return TaskState ? TaskState->TierIndex : 0; }
    int CurrentStep() const { return TaskState ? TaskState->CurrentStep : 0; }
    const TaskTier* CurrentTier() const;
    void UpdateState(BaseTaskState state) { TaskState = std::move(state); }

    void AddNewTier(TaskTier tier) { TierList.push_back(std::move(tier)); }
    void RemoveLastTier();
    int GetNextTierIndex() const { return static_cast<int>(TierList.size()); }

    std::optional<ProfileEventContainer> GetEvents() const;
    bool IsLevelLocking(int level) const;
    bool IsRewardAvailable() const;
    /// The reward still due; for a tiered task, that of every passed tier not yet granted.
    std::optional<RewardObject> GetNotRewardedObject() const;
    void MarkAsNotRewarded();

    /// A copy as a task of any kind, with the fields that both kinds have. Each kind has its own.
    template <std::derived_from<VornTask> T>
    T Copy() const
    {
        return JsonPlugin::FromJson<T>(JsonPlugin::ToJson(*this)).value();
    }

    RECORD_FIELDS(ID, Title, Description, Tag, PoolID, Type, Steps, IsLockedByLevel, LockLevel,
                  LevelFilter, ExternalUrl, Reward, TierList, TaskState, Events,
                  CustomDataClassName, CustomRawData)

protected:
    std::optional<RewardObject> RewardDue(const std::optional<RewardObject>& whole,
                                          std::optional<RewardObject> TaskTier::*ofTier) const;
};

/// A task drawn from a pool for a profile.
struct VornProfileTask : VornTask {
    int Weight = 1;  ///< Relative chance of being drawn.

    template <std::derived_from<VornTask> T>
    T Copy() const
    {
        return JsonPlugin::FromJson<T>(JsonPlugin::ToJson(*this)).value();
    }

    DERIVED_RECORD_FIELDS(VornTask, Weight)
};

/// A task drawn for a clan.
struct VornClanTask : VornTask {
    int Weight = 1;                             ///< Relative chance of being drawn.
    std::optional<RewardObject> ProfileReward;  ///< What each member gets.
    std::optional<ClanEventContainer> ClanEvents;

    std::optional<ClanEventContainer> GetClanEvents() const;
    std::optional<RewardObject> GetNotRewardedObjectForProfile() const;

    template <std::derived_from<VornTask> T>
    T Copy() const
    {
        return JsonPlugin::FromJson<T>(JsonPlugin::ToJson(*this)).value();
    }

    DERIVED_RECORD_FIELDS(VornTask, Weight, ProfileReward, ClanEvents)
};

}  // namespace vorn
