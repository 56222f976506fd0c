#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// A table of tasks with the player's states.
template <class TTask>
struct FunctionTasksResult {
    std::vector<TTask> Tasks;
    base::OrderedMap<std::string, BaseTaskState> TasksStates;
    int EntityLevel = 0;
    bool AutoReward = false;

    RECORD_FIELDS(Tasks, TasksStates, EntityLevel, AutoReward)
};

/// A task after points were added, its reward was taken or it was reset.
template <class T>
struct FunctionModifyTaskResult {
    T Task;
    bool CompleteTask = false;
    bool CompleteTier = false;
    std::optional<GrantRewardResult> RewardResult;

    RECORD_FIELDS(Task, CompleteTask, CompleteTier, RewardResult)
};

/// Several changed tasks, by id.
template <class T>
struct FunctionModifyMultiplyTaskResult {
    base::OrderedMap<std::string, FunctionModifyTaskResult<T>> TasksResults;

    RECORD_FIELDS(TasksResults)
};

}  // namespace vorn
