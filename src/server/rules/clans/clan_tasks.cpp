/*
 * Shows a clan's tasks, adds points to them, pays the stages reached and resets them. What a task
 * is comes from the title, while the stored TaskState holds the progress; Show joins the two by
 * task ID. AddPoints advances one state, lets SettleStages pay what is due, saves all the states
 * and delivers the clan's share last.
 */
#include <algorithm>

#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/common/periods.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/actions.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/rewards.h"
#include "server/rules/progress/task_progress.h"
#include "vorn/core/records/clan/functions.h"

namespace server {
namespace {

using store::TaskState;
using vorn::VornClanTask;

// Loading, saving and removing states must name the same pool, or progress would be written where
// it is not read.
constexpr std::string_view kPool = vorn::ClanTaskData::ClanTasksTablePrefix;

// Null when the title has no such task. Show and SettleStages dereference the result unchecked, so
// they need states whose task is still in the title.
const VornClanTask* Definition(const Call& call, const std::string& taskID)
{
    return vorn::FindBy(call.title.clanTasks.Tasks, &VornClanTask::ID, taskID);
}

VornClanTask Show(const Call& call, const TaskState& state)
{
    // A copy, because ShowState writes this clan's progress into it and the title's definition is
    // shared.
    VornClanTask task = *Definition(call, state.taskID);
    ShowState(task, state);
    return task;
}

/// What one stage of a task brings, in the form of a tier.
vorn::TaskTier Stage(const VornClanTask& task, int index)
{
    // With three tiers, indexes 0 to 2 give a tier of their own; a higher index falls back to the
    // task's own reward below.
    if (task.Type == vorn::TaskType::TIERED && index < std::ssize(task.TierList))
        return task.TierList[index];
    // ProfileReward goes where a tier has its AdditionalReward, the part paid to members, so that
    // SettleStages can treat both kinds alike.
    return {.Reward = task.Reward,
            .Events = task.Events,
            .AdditionalReward = task.ProfileReward,
            .ClanEvents = task.ClanEvents};
}

/// Pays the members for the stages that are due, and returns what is due to the clan itself.
vorn::RewardObject SettleStages(const Call& call, const std::string& clanID, TaskState& state)
{
    const VornClanTask& task = *Definition(call, state.taskID);
    vorn::RewardObject forClan;
    // The count of paid stages lives in the state, so no stage is paid twice: with 1 paid and 3
    // reached, indexes 1 and 2 are paid and the count ends at 3. The caller must save the state
    // afterwards.
    for (; state.paidStages < StagesReached(task, state.steps); ++state.paidStages) {
        const vorn::TaskTier stage = Stage(task, state.paidStages);
        forClan = forClan.MergeReward(stage.Reward);
        if (stage.ClanEvents) RunActions(call, clanID, *stage.ClanEvents);
        // Those who are members at the moment of payment are paid, whoever earned the points.
        for (const store::Membership& member : store::MembersOf(call.sql, clanID)) {
            DeliverReward(call, member.accountID, stage.AdditionalReward,
                          call.title.clanTasks.RewardDelivery);
            if (stage.Events) RunActions(call, member.accountID, *stage.Events);
        }
    }
    return forClan;
}

vorn::FunctionModifyTaskResult<VornClanTask> AddPoints(
    const Call& call, const vorn::FunctionModifyClanTasksPointsRequest& request)
{
    const std::string clanID =
        RequirePermission(call, request.ClanID, ClanRolePermission::ADD_TASKS_POINTS).clanID;
    RequireValid(request.Points > 0, "The points must be above 0");
    std::vector<TaskState> states = CurrentTasks(call, clanID, kPool, call.title.clanTasks);
    // Refers into the vector, so the new steps are seen by the loop that settles and saves.
    TaskState& state = Found(vorn::FindBy(states, &TaskState::taskID, request.TaskID),
                             ErrorCode::TASK_ID_NOT_FOUND);
    // Taken before the steps change, to tell at the end whether a stage was passed.
    const VornClanTask before = Show(call, state);
    Require(!before.IsComplete(), ErrorCode::TASK_ALREADY_COMPLETED);
    state.steps = StepsAfter(before, state.steps, request.Method, request.Points);

    // Unless tasks pay one by one, nothing is paid until all are complete. The steps are already
    // raised here, so the task that completes the set counts itself: with two of three done,
    // finishing the third pays all three.
    const bool paysNow =
        call.title.clanTasks.RewardBehavior == vorn::TaskRewardBehavior::FOR_EACH_TASK ||
        std::ranges::all_of(states,
                            [&](const TaskState& each) { return Show(call, each).IsComplete(); });
    vorn::RewardObject forClan;
    // Every state is saved, since settling may have raised the paid count of tasks other than the
    // one that got points.
    for (TaskState& each : states) {
        if (paysNow) forClan = forClan.MergeReward(SettleStages(call, clanID, each));
        store::SaveTaskState(call.sql, clanID, kPool, each);
    }

    const VornClanTask after = Show(call, state);
    const bool passedStage =
        StagesReached(after, state.steps) > StagesReached(before, before.CurrentStep());
    return {after, after.IsComplete(), passedStage && after.Type == vorn::TaskType::TIERED,
            DeliverReward(call, clanID, forClan, std::nullopt)};
}

vorn::FunctionClanTasksResult GetTasks(const Call& call,
                                       const vorn::FunctionClanTasksRequest& request)
{
    vorn::FunctionClanTasksResult result{
        .NextResetDate = PeriodEnd(call.title.clanTasks.UpdatePeriod, call.now)};
    const std::string clanID = RequireMember(call, request.ClanID).clanID;
    for (const TaskState& state : CurrentTasks(call, clanID, kPool, call.title.clanTasks)) {
        result.Tasks.push_back(Show(call, state));
    }
    return result;
}

vorn::FunctionClanTasksResult ResetTasks(const Call& call,
                                         const vorn::FunctionClanTasksRequest& request)
{
    RequirePermission(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    // The count of paid stages goes with the states. GetTasks then answers with what CurrentTasks
    // gives after the removal.
    store::RemoveTaskStates(call.sql, request.ClanID, kPool);
    return GetTasks(call, request);
}

}  // namespace

void AddClanTaskOperations(Operations& operations)
{
    operations.Writes(functions::GetTasksForClanMethod, GetTasks);
    operations.Writes(functions::AddClanTaskPointsMethod, AddPoints);
    operations.Writes(functions::ResetClanTasksMethod, ResetTasks);
}

}  // namespace server
