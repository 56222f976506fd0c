#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/common/period.h"
#include "vorn/core/records/rewards/reward.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// How the tasks of a table pay their rewards.
struct VornTasksData {
    bool AutomaticReward = false;  ///< Granted without being claimed.
    std::optional<vorn::RewardDelivery> RewardDelivery;

    RECORD_FIELDS(AutomaticReward, RewardDelivery)
};

/// A table of tasks of one kind.
template <class T>
struct VornBaseTasksData : VornTasksData {
    std::vector<T> Tasks;

    std::vector<T>& GetTasks() { return Tasks; }
    void Add(T task) { Tasks.push_back(std::move(task)); }
    void Remove(const T& task) { EraseFirst(Tasks, task); }
    std::vector<T>& NewInstance() { return Tasks = {}; }

    DERIVED_RECORD_FIELDS(VornTasksData, Tasks)
};

using AchievementsData = VornBaseTasksData<VornTask>;

/// One pool of profile tasks.
struct ProfilePeriodTasksData : VornBaseTasksData<VornProfileTask> {
    int DailyTasksCount = 0;  ///< Drawn for a player in each period.
    DatePeriod UpdatePeriod = DatePeriod::Day;

    DERIVED_RECORD_FIELDS(VornBaseTasksData<VornProfileTask>, DailyTasksCount, UpdatePeriod)
};

/// When the tasks of a clan pay.
NAMED_ENUM(TaskRewardBehavior, FOR_EACH_TASK, WHEN_COMPLETE_ALL);

/// The pool of clan tasks.
struct ClanTaskData : VornBaseTasksData<VornClanTask> {
    static constexpr char ClanTasksTitlePrefix[] = "CTP_";
    static constexpr char ClanTasksTablePrefix[] = "CTP";

    int DailyTasksCount = 0;  ///< Drawn for a clan in each period.
    DatePeriod UpdatePeriod = DatePeriod::Day;
    TaskRewardBehavior RewardBehavior = TaskRewardBehavior::FOR_EACH_TASK;

    DERIVED_RECORD_FIELDS(VornBaseTasksData<VornClanTask>, DailyTasksCount, UpdatePeriod,
                          RewardBehavior)
};

/// The ids of the pools of profile tasks.
struct ProfileTasksData {
    static constexpr char ProfileTasksTitlePrefix[] = "PTP_";
    static constexpr char ProfileTasksTablePrefix[] = "ptp";

    std::vector<std::string> TasksList;

    void AddNewID(std::string id) { TasksList.push_back(std::move(id)); }
    void RemoveID(const std::string& id) { EraseFirst(TasksList, id); }
    bool IsEmpty() const { return TasksList.empty(); }

    RECORD_FIELDS(TasksList)
};

/// The ids of a player's active tasks, by pool.
struct ActiveProfileTasksPoolContainer {
    base::OrderedMap<std::string, std::vector<std::string>> PoolStates;

    std::vector<std::string> GetSavedForPool(const std::string& poolID) const
    {
        const auto* saved = base::Find(PoolStates, poolID);
        return saved ? *saved : std::vector<std::string>{};
    }

    void AddState(const std::string& poolID, std::vector<std::string> tasksIDs)
    {
        PoolStates[poolID] = std::move(tasksIDs);
    }

    RECORD_FIELDS(PoolStates)
};

}  // namespace vorn
