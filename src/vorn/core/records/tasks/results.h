#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// Answer of `GetTasksForProfile` and related calls.
struct VornGetTasksForProfileResult : VornBaseResult {
    std::vector<VornProfileTask> Tasks;
    std::optional<base::DateTime> ResetDate;

    DERIVED_RECORD_FIELDS(VornBaseResult, Tasks, ResetDate)
};

/// Answer of `GetAllTasksFromPool`.
struct VornGetTasksFromPoolResult : VornBaseResult {
    std::vector<VornProfileTask> Tasks;  ///< Every task of the pool.

    DERIVED_RECORD_FIELDS(VornBaseResult, Tasks)
};

/// Answer of `AddTaskPoint` and related calls.
struct VornModifyProfileTaskPointsResult : VornBaseResult {
    VornProfileTask Task;  ///< After the change.
    bool CompleteTask = false;
    bool CompleteTier = false;
    std::optional<GrantRewardResult> ReceivedReward;

    DERIVED_RECORD_FIELDS(VornBaseResult, Task, CompleteTask, CompleteTier, ReceivedReward)
};

/// Answer of `AddMultiplicityTasksPoint` and `UpdateMultiplicityTasksPoint`.
struct VornModifyProfileMultiplyTaskResult : VornBaseResult {
    base::OrderedMap<std::string, VornModifyProfileTaskPointsResult>
        TasksResults;  ///< One per task changed.

    DERIVED_RECORD_FIELDS(VornBaseResult, TasksResults)
};

/// A task of any kind after its points changed.
struct VornModifyTaskPointsResult : VornBaseResult {
    VornTask Task;
    bool CompleteTask = false;
    bool CompleteTier = false;
    std::optional<GrantRewardResult> ReceivedReward;

    DERIVED_RECORD_FIELDS(VornBaseResult, Task, CompleteTask, CompleteTier, ReceivedReward)
};

}  // namespace vorn
