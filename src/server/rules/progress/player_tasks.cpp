/*
 * Applies points to one task of the calling player and settles the stages that they complete.
 * StagesReached works out from the steps how many stages are done, while paidStages counts those
 * already settled; the stages between the two are waiting. Settle closes that gap, both for
 * ChangePoints and for a pick-up. Nothing here saves the TaskState, so the caller must store it
 * after a call that changes it.
 */
#include "server/rules/progress/player_tasks.h"

#include <climits>

#include "server/rules/progress/actions.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/rewards.h"
#include "server/rules/progress/task_progress.h"

namespace server {
namespace {

int StageCount(const vorn::VornTask& task)
{
    // No goal can be above INT_MAX, so every stage counts as reached.
    return StagesReached(task, INT_MAX);
}

/// The tier of a stage; none for the one stage of a task without tiers.
const vorn::TaskTier* TierOf(const vorn::VornTask& task, int stage)
{
    if (task.Type != vorn::TaskType::TIERED || stage >= std::ssize(task.TierList)) return nullptr;
    return &task.TierList[stage];
}

const std::optional<vorn::RewardObject>& RewardOf(const vorn::VornTask& task, int stage)
{
    const vorn::TaskTier* tier = TierOf(task, stage);
    return tier ? tier->Reward : task.Reward;
}

bool PaysNothing(const vorn::VornTask& task, int stage)
{
    const auto& reward = RewardOf(task, stage);
    return !reward || reward->IsEmpty();
}

/// Marks the stages up to `end` paid, runs their actions and gives what they bring, unsent.
vorn::RewardObject Settle(const Call& call, const vorn::VornTask& task, store::TaskState& state,
                          int end)
{
    vorn::RewardObject due;
    // The stored paidStages is itself the loop's counter, so a second call with the same `end`
    // pays nothing and runs no action twice.
    for (; state.paidStages < end; ++state.paidStages) {
        const vorn::TaskTier* tier = TierOf(task, state.paidStages);
        due = due.MergeReward(RewardOf(task, state.paidStages));
        const auto& actions = tier ? tier->Events : task.Events;
        if (actions) RunActions(call, call.caller.id, *actions);
    }
    return due;
}

bool IsLocked(const Call& call, const vorn::VornTask& task)
{
    return task.IsLockedByLevel && task.IsLevelLocking(LevelOf(call, call.caller.id).CurrentLevel);
}

}  // namespace

void ShowPlayerState(const Call& call, vorn::VornTask& task, const store::TaskState& state)
{
    // Must come first: ShowState sets the state anew with IsAvailable true, which the next line
    // then corrects.
    ShowState(task, state);
    task.TaskState->IsAvailable = !IsLocked(call, task);
}

PointsChange ChangePoints(const Call& call, const vorn::VornTasksData& table,
                          const vorn::VornTask& task, store::TaskState& state,
                          vorn::ModifyMethod method, int points)
{
    RequireValid(points > 0, "The points must be above 0");
    Require(!IsLocked(call, task), ErrorCode::TASKS_NOT_AVAILABLE);
    const int before = StagesReached(task, state.steps);
    Require(before < StageCount(task), ErrorCode::TASK_ALREADY_COMPLETED);
    state.steps = StepsAfter(task, state.steps, method, points);
    const int reached = StagesReached(task, state.steps);

    PointsChange change{.completeTask = reached == StageCount(task),
                        .completeTier = task.Type == vorn::TaskType::TIERED && reached > before};
    if (table.AutomaticReward) {
        change.reward = DeliverReward(call, call.caller.id, Settle(call, task, state, reached),
                                      table.RewardDelivery);
    } else {
        // Stages are settled in order, so the first one that has a reward stops the loop. If three
        // are reached and only the second has a reward, the first is settled now and the other two
        // wait for the pick-up.
        int end = state.paidStages;
        while (end < reached && PaysNothing(task, end))
            ++end;
        // The result can be dropped, since these stages have no reward.
        Settle(call, task, state, end);
    }
    return change;
}

std::optional<vorn::GrantRewardResult> PickUpReward(const Call& call, const vorn::VornTask& task,
                                                    store::TaskState& state)
{
    const int reached = StagesReached(task, state.steps);
    Require(reached > 0, ErrorCode::TASK_NOT_COMPLETE);
    Require(state.paidStages < reached, ErrorCode::TASK_ALREADY_REWARDED);
    const vorn::RewardObject due = TakeWaitingReward(call, task, state);
    // The actions of the stages have run by now, even when there is nothing to grant.
    if (due.IsEmpty()) return std::nullopt;
    // Granted directly: a reward that is picked up does not go by the table's RewardDelivery.
    return GrantReward(call, call.caller.id, due);
}

vorn::RewardObject TakeWaitingReward(const Call& call, const vorn::VornTask& task,
                                     store::TaskState& state)
{
    return Settle(call, task, state, StagesReached(task, state.steps));
}

bool HasRewardWaiting(const vorn::VornTask& task, const store::TaskState& state)
{
    return state.paidStages < StagesReached(task, state.steps);
}

}  // namespace server
