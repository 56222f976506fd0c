/*
 * Packs profile task operations into request records and sends each to its cloud function through
 * Execute, leaving replies and failures to the caller's callbacks. The records are filled by
 * position and not by member name, so the order of the values in each call matters as much as the
 * values.
 */
#include "vorn/progression/profile_tasks/fab_profile_tasks.h"

#include "vorn/core/text/date_utils.h"

namespace vorn {

void FabProfileTasks::GetTasksPool(const std::string& profileID, const std::string& tasksPoolID,
                                   Completion<FunctionTasksPoolResult> onReply, OnFailed onFailed)
{
    // The empty braces leave the second member at its default so that the pool ID lands in the
    // third. Without them the pool ID would move up one place. The zone offset, fourth in
    // GetTasksForProfile, is left out here and keeps its default.
    Execute(AzureFunctions::GetProfileTasksPoolMethod, {{profileID}, {}, tasksPoolID}, onReply,
            onFailed);
}

void FabProfileTasks::GetTasksForProfile(const std::string& profileID,
                                         const std::string& tasksPoolID,
                                         Completion<FunctionProfileTasksResult> onReply,
                                         OnFailed onFailed)
{
    // The offset is read anew for each call, so a zone changed while the game runs is picked up by
    // the next request.
    Execute(AzureFunctions::GetTasksForProfileMethod,
            {{profileID}, {}, tasksPoolID, DateUtils::GetZoneOffset()}, onReply, onFailed);
}

void FabProfileTasks::ModifyTasksPoint(
    const std::string& profileID, const std::string& taskID, const std::string& tasksPoolID,
    int points, ModifyMethod method, Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
    OnFailed onFailed)
{
    // The pool ID goes in before the task ID, the reverse of the parameter order. Both are
    // strings, so the compiler would not notice a swap.
    Execute(AzureFunctions::AddProfileTaskPointsMethod,
            {{profileID}, tasksPoolID, taskID, points, method}, onReply, onFailed);
}

void FabProfileTasks::ModifyTasksPoint(
    const std::string& profileID, const std::string& tasksPoolID, ModifyMethod method,
    const base::OrderedMap<std::string, int>& modifyPair,
    Completion<FunctionModifyMultiplyTaskResult<VornProfileTask>> onReply, OnFailed onFailed)
{
    // One request covers the whole map, with a single method for all its entries. An empty map is
    // sent like any other.
    Execute(AzureFunctions::AddProfileMuliplyTaskPointsMethod,
            {{profileID}, tasksPoolID, modifyPair, method}, onReply, onFailed);
}

void FabProfileTasks::PickupReward(const std::string& profileID, const std::string& taskID,
                                   const std::string& tasksPoolID,
                                   Completion<FunctionModifyTaskResult<VornProfileTask>> onReply,
                                   OnFailed onFailed)
{
    // Here the task ID precedes the pool ID, unlike in ModifyTasksPoint above, so the braces
    // cannot be copied from one call to the other.
    Execute(AzureFunctions::PickupProfileTaskRewardMethod, {{profileID}, taskID, tasksPoolID},
            onReply, onFailed);
}

void FabProfileTasks::RegenerateNewTasks(const std::string& profileID,
                                         const std::string& tasksPoolID,
                                         Completion<FunctionProfileTasksResult> onReply,
                                         OnFailed onFailed)
{
    // Builds the same values as GetTasksForProfile, offset included; only the cloud function
    // differs.
    Execute(AzureFunctions::ResetProfileTasksMethod,
            {{profileID}, {}, tasksPoolID, DateUtils::GetZoneOffset()}, onReply, onFailed);
}

void FabProfileTasks::GetProfileTasksBadge(const std::string& profileID,
                                           const std::string& tasksPoolID,
                                           Completion<FunctionBadgeResult> onReply,
                                           OnFailed onFailed)
{
    Execute(AzureFunctions::GetProfileTasksBadgeMethod, {{profileID}, {}, tasksPoolID}, onReply,
            onFailed);
}

}  // namespace vorn
