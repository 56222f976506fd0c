/*
 * Runs the pools of tasks that are drawn for each player and replaced every period. Operations
 * that list or change a player's tasks go through Current, which pays what older tasks still owe
 * and draws new ones if the period has none. A changed TaskState lives only in memory until
 * SaveTaskState, and Show then writes it into a copy of the task's definition for the answer. A
 * refusal is thrown, which undoes what the call had changed.
 */
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/player_tasks.h"
#include "server/rules/progress/rewards.h"
#include "server/rules/progress/task_progress.h"
#include "vorn/core/records/tasks/functions.h"

namespace server {
namespace {

using store::TaskState;
using vorn::ProfilePeriodTasksData;
using vorn::VornProfileTask;

/// A pool of the title, with the key under which its players' states are stored.
struct Pool {
    // Refers to the title's own table, so a Pool must not outlive the title data of its call.
    const ProfilePeriodTasksData& table;
    std::string key;

    const VornProfileTask& Definition(const TaskState& state) const
    {
        // Dereferenced without a check, so the state's task must still be in the table. That holds
        // for what Current returns, because CurrentTasks leaves out the others.
        return *vorn::FindBy(table.Tasks, &VornProfileTask::ID, state.taskID);
    }
};

Pool PoolOf(const Call& call, const std::string& poolID)
{
    const auto* table = base::Find(call.title.profileTasks, poolID);
    return {Found(table, ErrorCode::TASKS_POOL_NOT_FOUND),
            vorn::ProfileTasksData::ProfileTasksTablePrefix + poolID};
}

/// Where a player's one redraw of the period is noted, as a state of no task.
std::string RedrawKey(const Pool& pool)
{
    return pool.key + ":redrawn";
}

VornProfileTask Show(const Call& call, const Pool& pool, const TaskState& state)
{
    // A copy, so that the player's state is not written into the title's shared definition.
    VornProfileTask task = pool.Definition(state);
    ShowPlayerState(call, task, state);
    return task;
}

/// The player's tasks of this period. What the tasks of an earlier one still owe is sent first, as
/// the pool's delivery says (straight to the player without one), since they are about to be drawn
/// over.
std::vector<TaskState> Current(const Call& call, const Pool& pool)
{
    const int period = PeriodNumber(pool.table.UpdatePeriod, call.now);
    vorn::RewardObject owed;
    for (TaskState& state : store::AllTaskStates(call.sql, call.caller.id, pool.key)) {
        const auto* task = vorn::FindBy(pool.table.Tasks, &VornProfileTask::ID, state.taskID);
        // A task that is gone from the table has no goals to measure against, so its state is
        // passed over.
        if (state.period != period && task && HasRewardWaiting(*task, state)) {
            owed = owed.MergeReward(TakeWaitingReward(call, *task, state));
            // Saved as paid, so that the next call does not send the same reward again while these
            // states are still stored.
            store::SaveTaskState(call.sql, call.caller.id, pool.key, state);
        }
    }
    DeliverReward(call, call.caller.id, owed, pool.table.RewardDelivery);
    // Comes last because a draw removes the stored states, and with them the record of what was
    // owed.
    return CurrentTasks(call, call.caller.id, pool.key, pool.table);
}

// The result refers into `states`, so the caller must keep that vector alive and unchanged while
// using it.
TaskState& Drawn(std::vector<TaskState>& states, const std::string& taskID)
{
    return Found(vorn::FindBy(states, &TaskState::taskID, taskID), ErrorCode::TASK_ID_NOT_FOUND);
}

vorn::FunctionTasksPoolResult GetPool(const Call& call,
                                      const vorn::FunctionProfileTasksRequest& request)
{
    return {PoolOf(call, request.TasksPoolID).table.Tasks};
}

vorn::FunctionProfileTasksResult Answer(const Call& call, const Pool& pool,
                                        const std::vector<TaskState>& states)
{
    vorn::FunctionProfileTasksResult result{.NextResetDate =
                                                PeriodEnd(pool.table.UpdatePeriod, call.now)};
    for (const TaskState& state : states) {
        result.Tasks.push_back(Show(call, pool, state));
    }
    return result;
}

vorn::FunctionProfileTasksResult GetTasks(const Call& call,
                                          const vorn::FunctionProfileTasksRequest& request)
{
    const Pool pool = PoolOf(call, request.TasksPoolID);
    return Answer(call, pool, Current(call, pool));
}

vorn::FunctionModifyTaskResult<VornProfileTask> Modify(const Call& call, const Pool& pool,
                                                       TaskState& state, vorn::ModifyMethod method,
                                                       int points)
{
    const PointsChange change =
        ChangePoints(call, pool.table, pool.Definition(state), state, method, points);
    store::SaveTaskState(call.sql, call.caller.id, pool.key, state);
    return {Show(call, pool, state), change.completeTask, change.completeTier, change.reward};
}

vorn::FunctionModifyTaskResult<VornProfileTask> AddPoints(
    const Call& call, const vorn::FunctionModifyProfileTasksPointsRequest& request)
{
    const Pool pool = PoolOf(call, request.TasksPoolID);
    auto states = Current(call, pool);
    return Modify(call, pool, Drawn(states, request.TaskID), request.Method, request.Points);
}

/// For the game to report all that a race did at once: the points of tasks that the player has
/// not drawn, has completed or cannot yet do are passed over, and left out of the answer.
vorn::FunctionModifyMultiplyTaskResult<VornProfileTask> AddManyPoints(
    const Call& call, const vorn::FunctionModifyProfileMultiplyTasksPointsRequest& request)
{
    const Pool pool = PoolOf(call, request.TasksPoolID);
    auto states = Current(call, pool);
    vorn::FunctionModifyMultiplyTaskResult<VornProfileTask> result;
    for (const auto& [taskID, points] : request.ModifyPair) {
        // One such number refuses the whole call and undoes the tasks already handled, unlike the
        // cases below, which are skipped.
        RequireValid(points > 0, "The points must be above 0");
        TaskState* state = vorn::FindBy(states, &TaskState::taskID, taskID);
        if (!state) continue;
        // Worked out afresh for each task, because the reward of an earlier one may have raised
        // the player's level and opened this one. The two tests match refusals of ChangePoints,
        // which would otherwise end the whole call.
        const VornProfileTask shown = Show(call, pool, *state);
        if (shown.IsComplete() || !shown.IsAvailable()) continue;
        result.TasksResults[taskID] = Modify(call, pool, *state, request.Method, points);
    }
    return result;
}

vorn::FunctionModifyTaskResult<VornProfileTask> PickUp(
    const Call& call, const vorn::FunctionProfileTasksRequest& request)
{
    const Pool pool = PoolOf(call, request.TasksPoolID);
    auto states = Current(call, pool);
    TaskState& state = Drawn(states, request.TaskID);
    const auto reward = PickUpReward(call, pool.Definition(state), state);
    // PickUpReward has only marked the stages paid in `state`; without this they could be picked
    // up again.
    store::SaveTaskState(call.sql, call.caller.id, pool.key, state);
    return {.Task = Show(call, pool, state), .RewardResult = reward};
}

/// Draws other tasks in place of the player's, once in each period, and not while a reward waits.
vorn::FunctionProfileTasksResult Redraw(const Call& call,
                                        const vorn::FunctionProfileTasksRequest& request)
{
    const Pool pool = PoolOf(call, request.TasksPoolID);
    const int period = PeriodNumber(pool.table.UpdatePeriod, call.now);
    // The note carries the period's number, so it stops counting by itself when the next period
    // starts.
    Require(store::TaskStates(call.sql, call.caller.id, RedrawKey(pool), period).empty(),
            ErrorCode::ACTION_BLOCKED, "You get new tasks again at the next reset");
    std::vector<std::string> current;
    for (const TaskState& state : Current(call, pool)) {
        // The draw below removes these states, and a waiting reward would be lost with them.
        Require(!HasRewardWaiting(pool.Definition(state), state), ErrorCode::ACTION_BLOCKED,
                "Collect your rewards before you draw new tasks");
        current.push_back(state.taskID);
    }
    // The present tasks are kept out only if enough others are open. With 3 tasks to draw and 4
    // open, 3 of them held now, only 1 is fresh, so all 4 take part again.
    DrawTasks(call, call.caller.id, pool.key, pool.table, current);
    store::SaveTaskState(call.sql, call.caller.id, RedrawKey(pool), {"", period});
    return GetTasks(call, request);
}

vorn::FunctionBadgeResult GetBadge(const Call& call,
                                   const vorn::FunctionProfileTasksRequest& request)
{
    const Pool pool = PoolOf(call, request.TasksPoolID);
    const int period = PeriodNumber(pool.table.UpdatePeriod, call.now);
    int waiting = 0;
    // Read straight from the store and not through Current, since this operation is registered as
    // a read and must neither pay nor draw. Before the first draw of a period the badge is 0, and
    // rewards left from earlier periods are not counted.
    for (const TaskState& state : store::TaskStates(call.sql, call.caller.id, pool.key, period)) {
        const auto* task = vorn::FindBy(pool.table.Tasks, &VornProfileTask::ID, state.taskID);
        if (task && HasRewardWaiting(*task, state)) ++waiting;
    }
    return {waiting};
}

}  // namespace

void AddProfileTaskOperations(Operations& operations)
{
    operations.Reads(functions::GetProfileTasksPoolMethod, GetPool);
    // Registered as a write although it answers a query, because Current may pay old rewards and
    // draw tasks.
    operations.Writes(functions::GetTasksForProfileMethod, GetTasks);
    operations.Writes(functions::AddProfileTaskPointsMethod, AddPoints);
    operations.Writes(functions::AddProfileMuliplyTaskPointsMethod, AddManyPoints);
    operations.Writes(functions::PickupProfileTaskRewardMethod, PickUp);
    operations.Writes(functions::ResetProfileTasksMethod, Redraw);
    operations.Reads(functions::GetProfileTasksBadgeMethod, GetBadge);
}

}  // namespace server
