/*
 * Serves the achievements of the calling player: listing, adding points, collecting rewards,
 * resetting and counting rewards that wait. The definitions come from the title data and the
 * player's states from the store, and the two are matched by task id. A change follows one path:
 * find the definition, load the state, change the local copy, save it, then build the answer with
 * Show. The rules for points and rewards are shared functions that this code calls.
 */
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/player_tasks.h"
#include "vorn/core/records/achievements/functions.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

using store::TaskState;
using vorn::VornTask;

// An achievement is never drawn and never expires: all of a player's states sit in one period.
constexpr std::string_view kPool = vorn::TitleKeys::AchievementsTitleKey;
// The one period number under which each state is read and created here. With another number the
// stored states would no longer be found.
constexpr int kForever = 0;

// The reference points into the title data, so it costs no copy. An id that the title does not
// define ends the call with TASK_ID_NOT_FOUND.
const VornTask& Definition(const Call& call, const std::string& id)
{
    return Found(vorn::FindBy(call.title.achievements.Tasks, &VornTask::ID, id),
                 ErrorCode::TASK_ID_NOT_FOUND);
}

/// The caller's state of an achievement; all zero before the first point.
TaskState StateOf(const Call& call, const std::string& id)
{
    const auto states = store::TaskStates(call.sql, call.caller.id, kPool, kForever);
    const TaskState* found = vorn::FindBy(states, &TaskState::taskID, id);
    return found ? *found : TaskState{id, kForever};
}

// Works on a copy of the definition, because ShowPlayerState writes the player's state into the
// task and the title data must stay the same for everyone.
VornTask Show(const Call& call, const TaskState& state)
{
    VornTask task = Definition(call, state.taskID);
    ShowPlayerState(call, task, state);
    return task;
}

// A task that is neither available nor complete is in neither of the two named lists; it shows up
// only when the request asks for another state value.
bool IsListed(const VornTask& task, vorn::TasksState wanted)
{
    switch (wanted) {
        case vorn::TasksState::ACTIVE:
            return task.IsAvailable() && !task.IsComplete();
        case vorn::TasksState::COMPLETED:
            return task.IsComplete();
        default:
            return true;
    }
}

vorn::FunctionTasksResult<VornTask> GetAchievements(
    const Call& call, const vorn::FunctionGetAchievementsRequest& request)
{
    vorn::FunctionTasksResult<VornTask> result{
        .EntityLevel = LevelOf(call, call.caller.id).CurrentLevel,
        .AutoReward = call.title.achievements.AutomaticReward};
    // Reads all states once, where calling StateOf for each definition would query the store again
    // each time.
    const auto states = store::TaskStates(call.sql, call.caller.id, kPool, kForever);
    for (const VornTask& definition : call.title.achievements.Tasks) {
        const TaskState* stored = vorn::FindBy(states, &TaskState::taskID, definition.ID);
        VornTask task = Show(call, stored ? *stored : TaskState{definition.ID, kForever});
        // The filter comes after Show, since the bare definition does not carry this player's
        // state.
        if (!IsListed(task, request.State)) continue;
        // The state is copied out before the task is moved into the list; after the move the task
        // may no longer be read.
        result.TasksStates[task.ID] = *task.TaskState;
        result.Tasks.push_back(std::move(task));
    }
    return result;
}

vorn::FunctionModifyTaskResult<VornTask> AddPoints(
    const Call& call, const vorn::FunctionModifyAchievementPointsRequest& request)
{
    const VornTask& definition = Definition(call, request.AchievementID);
    TaskState state = StateOf(call, definition.ID);
    // ChangePoints works on the local state, so nothing is kept until SaveTaskState. Show comes
    // after that and reports the state as saved.
    const PointsChange change = ChangePoints(call, call.title.achievements, definition, state,
                                             request.Method, request.Points);
    store::SaveTaskState(call.sql, call.caller.id, kPool, state);
    return {Show(call, state), change.completeTask, change.completeTier, change.reward};
}

vorn::FunctionModifyTaskResult<VornTask> PickUp(const Call& call,
                                                const vorn::FunctionIDRequest& request)
{
    const VornTask& definition = Definition(call, request.ID);
    TaskState state = StateOf(call, definition.ID);
    // The reward is picked up before the save because that changes the state too, and the saved
    // state is what stops a second pickup.
    const auto reward = PickUpReward(call, definition, state);
    store::SaveTaskState(call.sql, call.caller.id, kPool, state);
    return {.Task = Show(call, state), .RewardResult = reward};
}

/// Starts the count again. What was paid stays paid, so going round again brings no second
/// reward; a reward that waits must be collected first, or it would be lost.
vorn::FunctionModifyTaskResult<VornTask> Reset(const Call& call,
                                               const vorn::FunctionIDRequest& request)
{
    const VornTask& definition = Definition(call, request.ID);
    TaskState state = StateOf(call, definition.ID);
    Require(!HasRewardWaiting(definition, state), ErrorCode::ACTION_BLOCKED,
            "Collect this achievement's reward first");
    // Only the count goes back to 0, and the other fields are saved as they were loaded. For an
    // achievement without a stored state this saves an empty one.
    state.steps = 0;
    store::SaveTaskState(call.sql, call.caller.id, kPool, state);
    return {.Task = Show(call, state)};
}

vorn::FunctionBadgeResult GetBadge(const Call& call, const vorn::FunctionBaseRequest&)
{
    int waiting = 0;
    // Goes over the stored states and not the definitions. A state whose achievement has since
    // left the title data finds no task and is skipped, where Definition would fail the whole
    // call.
    for (const TaskState& state : store::TaskStates(call.sql, call.caller.id, kPool, kForever)) {
        const VornTask* task =
            vorn::FindBy(call.title.achievements.Tasks, &VornTask::ID, state.taskID);
        if (task && HasRewardWaiting(*task, state)) ++waiting;
    }
    return {waiting};
}

}  // namespace

// No operation names a subject, as each handler reads and writes the states of call.caller.
void AddAchievementOperations(Operations& operations)
{
    operations.Reads(functions::GetProfileAchievementsMethod, GetAchievements);
    operations.Writes(functions::AddAchievementPointsMethod, AddPoints);
    operations.Writes(functions::PickupAchievementRewardMethod, PickUp);
    operations.Writes(functions::ResetAchievementMethod, Reset);
    operations.Reads(functions::GetAchievementsBadgeMethod, GetBadge);
}

}  // namespace server
