#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/tasks/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabProfileTasks;
class IProfile;
template <class T>
struct FunctionModifyTaskResult;

/// Points of tasks, by task id.
using ModifyPair = base::OrderedMap<std::string, int>;

/// The signed-in player's periodic tasks, drawn by the server from a pool that a string names. The
/// server decides progress, completion, rewards and when the tasks are drawn anew; nothing is
/// cached. A reward that it grants updates the balances and the inventory and is announced, and so
/// are completions and new tasks, unless the player has signed out since.
class IProfileTasks {
public:
    base::Event<const VornTask&> OnCompleteTask;
    /// Points completed a tier of a tiered task.
    base::Event<const VornTask&> OnCompleteTaskTier;
    /// A reward was granted, by points or by collecting it.
    base::Event<const GrantRewardResult&> OnRewardGranted;
    /// The tasks that were drawn in place of the player's.
    base::Event<const std::vector<VornTask>&> OnTasksReseted;

    /// Every task that the pool can draw.
    virtual void GetAllTasksFromPool(const std::string& tasksPoolID,
                                     Completion<VornGetTasksFromPoolResult> done) = 0;
    /// The player's current tasks, and when the server draws new ones.
    virtual void GetTasksForProfile(const std::string& tasksPoolID,
                                    Completion<VornGetTasksForProfileResult> done) = 0;
    virtual void AddMultiplicityTasksPoint(
        const std::string& tasksPoolID, const ModifyPair& modifyPair,
        Completion<VornModifyProfileMultiplyTaskResult> done) = 0;
    virtual void UpdateMultiplicityTasksPoint(
        const std::string& tasksPoolID, const ModifyPair& modifyPair,
        Completion<VornModifyProfileMultiplyTaskResult> done) = 0;
    virtual void AddTaskPoint(const std::string& tasksPoolID, const std::string& taskID,
                              Completion<VornModifyProfileTaskPointsResult> done) = 0;
    virtual void AddTaskPoints(const std::string& tasksPoolID, const std::string& taskID,
                               int points, Completion<VornModifyProfileTaskPointsResult> done) = 0;
    /// In the task's own pool.
    virtual void AddTaskPoints(const VornTask& task, int points,
                               Completion<VornModifyProfileTaskPointsResult> done) = 0;
    /// Sets the progress, which never goes back.
    virtual void UpdateTaskPoint(const std::string& tasksPoolID, const std::string& taskID,
                                 int points,
                                 Completion<VornModifyProfileTaskPointsResult> done) = 0;
    virtual void UpdateTaskPoint(const VornTask& task, int points,
                                 Completion<VornModifyProfileTaskPointsResult> done) = 0;
    virtual void PickupTaskReward(const std::string& tasksPoolID, const std::string& taskID,
                                  Completion<VornModifyProfileTaskPointsResult> done) = 0;
    /// Has the server draw other tasks in place of the player's.
    virtual void ResetAndGetNewTasks(const std::string& tasksPoolID,
                                     Completion<VornGetTasksForProfileResult> done) = 0;
    /// How many of the player's tasks have a reward to collect.
    virtual void GetTasksBadge(const std::string& tasksPoolID,
                               Completion<VornBadgeResult> done) = 0;

protected:
    ~IProfileTasks() = default;
};

class VornProfileTasksModule : public VornModule, public IProfileTasks {
public:
    void GetAllTasksFromPool(const std::string& tasksPoolID,
                             Completion<VornGetTasksFromPoolResult> done) override;
    void GetTasksForProfile(const std::string& tasksPoolID,
                            Completion<VornGetTasksForProfileResult> done) override;
    void AddMultiplicityTasksPoint(const std::string& tasksPoolID, const ModifyPair& modifyPair,
                                   Completion<VornModifyProfileMultiplyTaskResult> done) override;
    void UpdateMultiplicityTasksPoint(
        const std::string& tasksPoolID, const ModifyPair& modifyPair,
        Completion<VornModifyProfileMultiplyTaskResult> done) override;
    void AddTaskPoint(const std::string& tasksPoolID, const std::string& taskID,
                      Completion<VornModifyProfileTaskPointsResult> done) override;
    void AddTaskPoints(const std::string& tasksPoolID, const std::string& taskID, int points,
                       Completion<VornModifyProfileTaskPointsResult> done) override;
    void AddTaskPoints(const VornTask& task, int points,
                       Completion<VornModifyProfileTaskPointsResult> done) override;
    void UpdateTaskPoint(const std::string& tasksPoolID, const std::string& taskID, int points,
                         Completion<VornModifyProfileTaskPointsResult> done) override;
    void UpdateTaskPoint(const VornTask& task, int points,
                         Completion<VornModifyProfileTaskPointsResult> done) override;
    void PickupTaskReward(const std::string& tasksPoolID, const std::string& taskID,
                          Completion<VornModifyProfileTaskPointsResult> done) override;
    void ResetAndGetNewTasks(const std::string& tasksPoolID,
                             Completion<VornGetTasksForProfileResult> done) override;
    void GetTasksBadge(const std::string& tasksPoolID, Completion<VornBadgeResult> done) override;

private:
    void Init() override;
    void InternalModifyPoints(const std::string& tasksPoolID, const std::string& taskID, int points,
                              ModifyMethod method,
                              Completion<VornModifyProfileTaskPointsResult> done);
    void InternalModifyMultiplyPoints(const std::string& tasksPoolID, ModifyMethod method,
                                      const ModifyPair& modifyPair,
                                      Completion<VornModifyProfileMultiplyTaskResult> done);
    /// The reward and the completions that a change of points brought, in their order.
    void AnnounceChange(const std::string& asker,
                        const FunctionModifyTaskResult<VornProfileTask>& change);

    IFabProfileTasks* fabProfileTasks = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
