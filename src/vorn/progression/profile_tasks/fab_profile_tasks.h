/*
 * Declares the requests for a player's tasks, which are grouped into pools: reading a pool,
 * reading or renewing the player's tasks, changing points, collecting a reward and counting for a
 * badge. IFabProfileTasks is what callers use, and FabProfileTasks implements it on top of
 * FabExecuter. Answers arrive through onReply and failures through onFailed. Neither class
 * declares a field, so each call has to name its profile and pool again.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/tasks/functions.h"

namespace vorn {

/// The backend calls of the profile tasks module. Those that draw tasks send the device's offset
/// from UTC.
class IFabProfileTasks {
public:
    // Takes the same IDs as GetTasksForProfile but answers with a pool record and not with the
    // player's tasks, and its request sets no zone offset.
    virtual void GetTasksPool(const std::string& profileID, const std::string& tasksPoolID,
                              Completion<FunctionTasksPoolResult> onReply, OnFailed onFailed) = 0;
    virtual void GetTasksForProfile(const std::string& profileID, const std::string& tasksPoolID,
                                    Completion<FunctionProfileTasksResult> onReply,
                                    OnFailed onFailed) = 0;
    // Changes one task. The task ID comes before the pool ID here, whereas the overload below has
    // the pool ID second, so take care when moving a call from one to the other: both are strings.
    virtual void ModifyTasksPoint(const std::string& profileID, const std::string& taskID,
                                  const std::string& tasksPoolID, int points, ModifyMethod method,
                                  Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                                  OnFailed onFailed) = 0;
    // Changes several entries in one request. A map of two entries with the values 2 and 5 sends
    // both numbers under the one `method`; entries that need different methods take separate
    // calls. The reply record differs from that of the single form.
    virtual void ModifyTasksPoint(
        const std::string& profileID, const std::string& tasksPoolID, ModifyMethod method,
        const base::OrderedMap<std::string, int>& modifyPair,
        Completion<FunctionModifyMultiplyTaskResult<VornProfileTask>> onReply,
        OnFailed onFailed) = 0;
    // Shares its reply type with the single ModifyTasksPoint, so one handler can refresh a task
    // after either call.
    virtual void PickupReward(const std::string& profileID, const std::string& taskID,
                              const std::string& tasksPoolID,
                              Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                              OnFailed onFailed) = 0;
    // Answers with the same record as GetTasksForProfile, so a caller can show the renewed tasks
    // without a second request.
    virtual void RegenerateNewTasks(const std::string& profileID, const std::string& tasksPoolID,
                                    Completion<FunctionProfileTasksResult> onReply,
                                    OnFailed onFailed) = 0;
    virtual void GetProfileTasksBadge(const std::string& profileID, const std::string& tasksPoolID,
                                      Completion<FunctionBadgeResult> onReply,
                                      OnFailed onFailed) = 0;

protected:
    // Protected and not virtual, so a holder of the interface pointer cannot delete the object
    // through it.
    ~IFabProfileTasks() = default;
};

// Declares both ModifyTasksPoint overloads, as the class stays abstract if either is missing. The
// argument types tell them apart: the third is a string in one and a ModifyMethod in the other.
class FabProfileTasks : public FabExecuter, public IFabProfileTasks {
public:
    void GetTasksPool(const std::string& profileID, const std::string& tasksPoolID,
                      Completion<FunctionTasksPoolResult> onReply, OnFailed onFailed) override;
    void GetTasksForProfile(const std::string& profileID, const std::string& tasksPoolID,
                            Completion<FunctionProfileTasksResult> onReply,
                            OnFailed onFailed) override;
    void ModifyTasksPoint(const std::string& profileID, const std::string& taskID,
                          const std::string& tasksPoolID, int points, ModifyMethod method,
                          Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                          OnFailed onFailed) override;
    void ModifyTasksPoint(const std::string& profileID, const std::string& tasksPoolID,
                          ModifyMethod method, const base::OrderedMap<std::string, int>& modifyPair,
                          Completion<FunctionModifyMultiplyTaskResult<VornProfileTask>> onReply,
                          OnFailed onFailed) override;
    void PickupReward(const std::string& profileID, const std::string& taskID,
                      const std::string& tasksPoolID,
                      Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                      OnFailed onFailed) override;
    void RegenerateNewTasks(const std::string& profileID, const std::string& tasksPoolID,
                            Completion<FunctionProfileTasksResult> onReply,
                            OnFailed onFailed) override;
    void GetProfileTasksBadge(const std::string& profileID, const std::string& tasksPoolID,
                              Completion<FunctionBadgeResult> onReply, OnFailed onFailed) override;
};

}  // namespace vorn
