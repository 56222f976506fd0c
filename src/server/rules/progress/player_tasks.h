#pragma once

#include <optional>

#include "server/rules/call.h"
#include "server/store/task_states.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/records/tasks/task_tables.h"

namespace server {

// The calling player's own tasks: achievements, and the tasks drawn from a pool. A stage (a tier,
// or the whole of a task without tiers) pays its reward and runs its actions once: when it is
// reached if the table pays by itself or the stage has no reward, else when it is picked up.

/// What a change of points did.
struct PointsChange {
    bool completeTask = false;
    bool completeTier = false;  ///< A tier of a tiered task was passed.
    std::optional<vorn::GrantRewardResult> reward;
};

/// Writes the state into the task, with the level lock that the caller's level sets.
void ShowPlayerState(const Call& call, vorn::VornTask& task, const store::TaskState& state);
/// Moves the caller's steps; refuses a task that is complete or locked by level.
PointsChange ChangePoints(const Call& call, const vorn::VornTasksData& table,
                          const vorn::VornTask& task, store::TaskState& state,
                          vorn::ModifyMethod method, int points);
/// Pays every stage that is reached and not yet paid; refuses when there is none.
std::optional<vorn::GrantRewardResult> PickUpReward(const Call& call, const vorn::VornTask& task,
                                                    store::TaskState& state);
/// Marks every stage that is reached paid and runs its actions; gives the reward, still to be sent.
vorn::RewardObject TakeWaitingReward(const Call& call, const vorn::VornTask& task,
                                     store::TaskState& state);
bool HasRewardWaiting(const vorn::VornTask& task, const store::TaskState& state);

}  // namespace server
