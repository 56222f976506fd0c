#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/records/tasks/task_replies.h"

namespace vorn {

/// Parameter of "GetProfileTasksPool" and related calls.
struct FunctionProfileTasksRequest : FunctionBaseRequest {
    std::string TaskID;
    std::string TasksPoolID;
    int TimeZone = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, TaskID, TasksPoolID, TimeZone)
};

/// Parameter of "AddProfileTaskPoints".
struct FunctionModifyProfileTasksPointsRequest : FunctionBaseRequest {
    std::string TasksPoolID;
    std::string TaskID;
    int Points = 0;
    ModifyMethod Method = ModifyMethod::ADD;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, TasksPoolID, TaskID, Points, Method)
};

/// Parameter of "AddProfileMuliplyTaskPoints".
struct FunctionModifyProfileMultiplyTasksPointsRequest : FunctionBaseRequest {
    std::string TasksPoolID;
    base::OrderedMap<std::string, int> ModifyPair;
    ModifyMethod Method = ModifyMethod::ADD;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, TasksPoolID, ModifyPair, Method)
};

/// Reply of "GetTasksForProfile" and related calls.
struct FunctionProfileTasksResult {
    std::vector<VornProfileTask> Tasks;
    std::optional<base::DateTime> NextResetDate;

    RECORD_FIELDS(Tasks, NextResetDate)
};

/// Reply of "GetProfileTasksPool".
struct FunctionTasksPoolResult {
    std::vector<VornProfileTask> Tasks;

    RECORD_FIELDS(Tasks)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionProfileTasksRequest, FunctionTasksPoolResult>
    GetProfileTasksPoolMethod{"GetProfileTasksPool"};
inline constexpr CloudFunction<FunctionProfileTasksRequest, FunctionProfileTasksResult>
    GetTasksForProfileMethod{"GetTasksForProfile"};
inline constexpr CloudFunction<FunctionModifyProfileTasksPointsRequest,
                               FunctionModifyTaskResult<VornProfileTask>>
    AddProfileTaskPointsMethod{"AddProfileTaskPoints"};
inline constexpr CloudFunction<FunctionModifyProfileMultiplyTasksPointsRequest,
                               FunctionModifyMultiplyTaskResult<VornProfileTask>>
    AddProfileMuliplyTaskPointsMethod{"AddProfileMuliplyTaskPoints"};
inline constexpr CloudFunction<FunctionProfileTasksRequest,
                               FunctionModifyTaskResult<VornProfileTask>>
    PickupProfileTaskRewardMethod{"PickupProfileTaskReward"};
inline constexpr CloudFunction<FunctionProfileTasksRequest, FunctionProfileTasksResult>
    ResetProfileTasksMethod{"ResetProfileTasks"};
inline constexpr CloudFunction<FunctionProfileTasksRequest, FunctionBadgeResult>
    GetProfileTasksBadgeMethod{"GetProfileTasksBadge"};

inline constexpr std::tuple kTasksFunctions{
    GetProfileTasksPoolMethod,         GetTasksForProfileMethod,      AddProfileTaskPointsMethod,
    AddProfileMuliplyTaskPointsMethod, PickupProfileTaskRewardMethod, ResetProfileTasksMethod,
    GetProfileTasksBadgeMethod};

}  // namespace AzureFunctions

}  // namespace vorn
