#include "vorn/progression/profile_tasks/profile_tasks_module.h"

#include "vorn/economy/reward_post_step.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/progression/profile_tasks/fab_profile_tasks.h"

namespace vorn {
namespace {

Completion<FunctionProfileTasksResult> Report(Completion<VornGetTasksForProfileResult> done)
{
    return [done](const FunctionProfileTasksResult& reply) {
        Succeed(done, {.Tasks = reply.Tasks, .ResetDate = reply.NextResetDate});
    };
}

VornModifyProfileTaskPointsResult ResultOf(const FunctionModifyTaskResult<VornProfileTask>& reply)
{
    return Succeeded<VornModifyProfileTaskPointsResult>({.Task = reply.Task,
                                                         .CompleteTask = reply.CompleteTask,
                                                         .CompleteTier = reply.CompleteTier,
                                                         .ReceivedReward = reply.RewardResult});
}

}  // namespace

void VornProfileTasksModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabProfileTasks = &FabExecuter::Get<FabProfileTasks>();
}

void VornProfileTasksModule::GetAllTasksFromPool(const std::string& tasksPoolID,
                                                 Completion<VornGetTasksFromPoolResult> done)
{
    const auto onReply = [done](const FunctionTasksPoolResult& reply) {
        Succeed(done, {.Tasks = reply.Tasks});
    };
    fabProfileTasks->GetTasksPool(profile->ProfileID(), tasksPoolID, onReply, FailWith(done));
}

void VornProfileTasksModule::GetTasksForProfile(const std::string& tasksPoolID,
                                                Completion<VornGetTasksForProfileResult> done)
{
    fabProfileTasks->GetTasksForProfile(profile->ProfileID(), tasksPoolID, Report(done),
                                        FailWith(done));
}

void VornProfileTasksModule::ResetAndGetNewTasks(const std::string& tasksPoolID,
                                                 Completion<VornGetTasksForProfileResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionProfileTasksResult& reply) {
        if (profile->IsOwn(asker)) OnTasksReseted({reply.Tasks.begin(), reply.Tasks.end()});
        Report(done)(reply);
    };
    fabProfileTasks->RegenerateNewTasks(profile->ProfileID(), tasksPoolID, {this, onReply},
                                        FailWith(done));
}

void VornProfileTasksModule::AddMultiplicityTasksPoint(
    const std::string& tasksPoolID, const ModifyPair& modifyPair,
    Completion<VornModifyProfileMultiplyTaskResult> done)
{
    InternalModifyMultiplyPoints(tasksPoolID, ModifyMethod::ADD, modifyPair, done);
}

void VornProfileTasksModule::UpdateMultiplicityTasksPoint(
    const std::string& tasksPoolID, const ModifyPair& modifyPair,
    Completion<VornModifyProfileMultiplyTaskResult> done)
{
    InternalModifyMultiplyPoints(tasksPoolID, ModifyMethod::UPDATE, modifyPair, done);
}

void VornProfileTasksModule::AddTaskPoint(const std::string& tasksPoolID, const std::string& taskID,
                                          Completion<VornModifyProfileTaskPointsResult> done)
{
    InternalModifyPoints(tasksPoolID, taskID, 1, ModifyMethod::ADD, done);
}

void VornProfileTasksModule::AddTaskPoints(const std::string& tasksPoolID,
                                           const std::string& taskID, int points,
                                           Completion<VornModifyProfileTaskPointsResult> done)
{
    InternalModifyPoints(tasksPoolID, taskID, points, ModifyMethod::ADD, done);
}

void VornProfileTasksModule::AddTaskPoints(const VornTask& task, int points,
                                           Completion<VornModifyProfileTaskPointsResult> done)
{
    InternalModifyPoints(task.PoolID, task.ID, points, ModifyMethod::ADD, done);
}

void VornProfileTasksModule::UpdateTaskPoint(const std::string& tasksPoolID,
                                             const std::string& taskID, int points,
                                             Completion<VornModifyProfileTaskPointsResult> done)
{
    InternalModifyPoints(tasksPoolID, taskID, points, ModifyMethod::UPDATE, done);
}

void VornProfileTasksModule::UpdateTaskPoint(const VornTask& task, int points,
                                             Completion<VornModifyProfileTaskPointsResult> done)
{
    InternalModifyPoints(task.PoolID, task.ID, points, ModifyMethod::UPDATE, done);
}

void VornProfileTasksModule::AnnounceChange(const std::string& asker,
                                            const FunctionModifyTaskResult<VornProfileTask>& change)
{
    RunRewardPostStep(asker, change.RewardResult, OnRewardGranted, RewardEventOrder::BeforeItems);
    if (!profile->IsOwn(asker)) return;
    if (change.CompleteTask) OnCompleteTask(change.Task);
    if (change.CompleteTier) OnCompleteTaskTier(change.Task);
}

void VornProfileTasksModule::InternalModifyPoints(
    const std::string& tasksPoolID, const std::string& taskID, int points, ModifyMethod method,
    Completion<VornModifyProfileTaskPointsResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyTaskResult<VornProfileTask>& reply) {
        AnnounceChange(asker, reply);
        done(ResultOf(reply));
    };
    fabProfileTasks->ModifyTasksPoint(profile->ProfileID(), taskID, tasksPoolID, points, method,
                                      {this, onReply}, FailWith(done));
}

void VornProfileTasksModule::InternalModifyMultiplyPoints(
    const std::string& tasksPoolID, ModifyMethod method, const ModifyPair& modifyPair,
    Completion<VornModifyProfileMultiplyTaskResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyMultiplyTaskResult<VornProfileTask>& reply) {
        base::OrderedMap<std::string, VornModifyProfileTaskPointsResult> results;
        for (const auto& [taskID, change] : reply.TasksResults) {
            AnnounceChange(asker, change);
            results.emplace(taskID, ResultOf(change));
        }
        Succeed(done, {.TasksResults = std::move(results)});
    };
    fabProfileTasks->ModifyTasksPoint(profile->ProfileID(), tasksPoolID, method, modifyPair,
                                      {this, onReply}, FailWith(done));
}

void VornProfileTasksModule::PickupTaskReward(const std::string& tasksPoolID,
                                              const std::string& taskID,
                                              Completion<VornModifyProfileTaskPointsResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyTaskResult<VornProfileTask>& reply) {
        RunRewardPostStep(asker, reply.RewardResult, OnRewardGranted, RewardEventOrder::AfterItems);
        Succeed(done, {.Task = reply.Task, .ReceivedReward = reply.RewardResult});
    };
    fabProfileTasks->PickupReward(profile->ProfileID(), taskID, tasksPoolID, {this, onReply},
                                  FailWith(done));
}

void VornProfileTasksModule::GetTasksBadge(const std::string& tasksPoolID,
                                           Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabProfileTasks->GetProfileTasksBadge(profile->ProfileID(), tasksPoolID, onReply,
                                          FailWith(done));
}

}  // namespace vorn
