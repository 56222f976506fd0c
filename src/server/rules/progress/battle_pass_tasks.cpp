#include <algorithm>

#include "server/rules/call.h"
#include "server/rules/common/periods.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/battle_pass_progress.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/rewards.h"
#include "server/rules/progress/task_progress.h"
#include "vorn/core/records/battle_pass/functions.h"
#include "vorn/core/records/common/lists.h"

namespace server {
namespace {

using store::TaskState;
using vorn::BattlePassInstance;
using vorn::VornProfileTask;
using TaskResult = vorn::FunctionModifyTaskResult<VornProfileTask>;

/// The tasks that one player has in one run of a pass. They are drawn again in each period of the
/// pool and in each run.
class PassTasks {
public:
    PassTasks(const Call& call, const std::string& passID, int timeZone)
        : call(call),
          pass(RequireRunningPass(call, passID)),
          progress(call, call.caller.id, timeZone)
    {
        Require(pass.TasksEnabled && progress.Of(pass).TasksAccess, ErrorCode::TASKS_NOT_AVAILABLE,
                "The tasks of this battle pass need a ticket");
        pool = &call.title.battlePassTasks.at(pass.TasksPoolID);
        poolKey = fmt::format("{}{}", BattlePassInstance::BattlePassPrefix,
                              RunOf(pass, call.now).instanceID);
    }

    std::vector<TaskState> Current() const
    {
        return CurrentTasks(call, call.caller.id, poolKey, *pool);
    }

    TaskState RequireCurrent(const std::string& taskID)
    {
        const auto states = Current();
        return Found(vorn::FindBy(states, &TaskState::taskID, taskID),
                     ErrorCode::TASK_ID_NOT_FOUND);
    }

    VornProfileTask Show(const TaskState& state) const
    {
        VornProfileTask task = *Definition(state.taskID);
        ShowState(task, state);
        return task;
    }

    /// Pays every stage that is reached and not yet paid. Their experience goes to the pass.
    std::optional<vorn::GrantRewardResult> Settle(TaskState& state)
    {
        const VornProfileTask& task = *Definition(state.taskID);
        vorn::RewardObject due;
        for (; state.paidStages < StagesReached(task, state.steps); ++state.paidStages) {
            const bool tiered =
                task.Type == vorn::TaskType::TIERED && state.paidStages < std::ssize(task.TierList);
            due = due.MergeReward(tiered ? task.TierList[state.paidStages].Reward : task.Reward);
        }
        if (due.IsEmpty()) return std::nullopt;

        vorn::RewardObject granted = due;
        if (granted.AddExpirience && granted.ExpirienceValue > 0)
            progress.AddExperience(pass, granted.ExpirienceValue);
        granted.AddExpirience = false;
        granted.ExpirienceValue = 0;
        auto result = GrantReward(call, call.caller.id, granted);
        result.OriginReward = due;
        return result;
    }

    void Save(const TaskState& state)
    {
        store::SaveTaskState(call.sql, call.caller.id, poolKey, state);
        progress.Save();
    }

    bool PaysAtOnce() const { return pool->AutomaticReward; }

    std::optional<base::DateTime> NextReset() const
    {
        auto next = PeriodEnd(pool->UpdatePeriod, call.now);
        if (const auto end = RunOf(pass, call.now).end) next = next ? std::min(*next, *end) : *end;
        return next;
    }

private:
    const VornProfileTask* Definition(const std::string& taskID) const
    {
        return vorn::FindBy(pool->Tasks, &VornProfileTask::ID, taskID);
    }

    const Call& call;
    const BattlePassInstance& pass;
    PassProgress progress;
    const vorn::ProfilePeriodTasksData* pool = nullptr;
    std::string poolKey;
};

vorn::FunctionProfileTasksResult GetTasks(const Call& call,
                                          const vorn::FunctionBattlePassTasksRequest& request)
{
    PassTasks tasks(call, request.BattlePassID, request.TimeZone);
    vorn::FunctionProfileTasksResult result{.NextResetDate = tasks.NextReset()};
    for (const TaskState& state : tasks.Current()) {
        result.Tasks.push_back(tasks.Show(state));
    }
    return result;
}

TaskResult AddPoints(const Call& call, const vorn::FunctionBattlePassAddTaskPointsRequest& request)
{
    RequireValid(request.Points > 0, "The points must be above 0");
    PassTasks tasks(call, request.BattlePassID, request.TimeZone);
    TaskState state = tasks.RequireCurrent(request.TaskID);
    const VornProfileTask before = tasks.Show(state);
    Require(!before.IsComplete(), ErrorCode::TASK_ALREADY_COMPLETED);
    state.steps = StepsAfter(before, state.steps, vorn::ModifyMethod::ADD, request.Points);

    std::optional<vorn::GrantRewardResult> reward;
    if (tasks.PaysAtOnce()) reward = tasks.Settle(state);
    tasks.Save(state);
    const VornProfileTask after = tasks.Show(state);
    const bool passedStage =
        StagesReached(after, state.steps) > StagesReached(before, before.CurrentStep());
    return {after, after.IsComplete(), passedStage && after.Type == vorn::TaskType::TIERED,
            std::move(reward)};
}

TaskResult PickupReward(const Call& call, const vorn::FunctionBattlePassTasksRequest& request)
{
    PassTasks tasks(call, request.BattlePassID, request.TimeZone);
    TaskState state = tasks.RequireCurrent(request.TaskID);
    const int reached = StagesReached(tasks.Show(state), state.steps);
    Require(reached > 0, ErrorCode::TASK_NOT_COMPLETE);
    Require(state.paidStages < reached, ErrorCode::TASK_ALREADY_REWARDED);
    auto reward = tasks.Settle(state);
    tasks.Save(state);
    return {.Task = tasks.Show(state), .RewardResult = std::move(reward)};
}

}  // namespace

void AddBattlePassTaskOperations(Operations& operations)
{
    operations.Writes(functions::GetBattlePassTasksMethod, GetTasks);
    operations.Writes(functions::AddBattlePassTaskPointsMethod, AddPoints);
    operations.Writes(functions::PickupBattlePassTaskRewardMethod, PickupReward);
}

}  // namespace server
