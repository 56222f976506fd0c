#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "server/rules/call.h"
#include "server/rules/common/periods.h"
#include "server/rules/common/weighted_draw.h"
#include "server/rules/progress/levels.h"
#include "server/store/task_states.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/tasks/task.h"

namespace server {

/// How many stages these steps complete: tiers, or the one stage of a task without tiers.
int StagesReached(const vorn::VornTask& task, int steps);
/// The steps after a change, which neither go back nor pass the task's last goal.
int StepsAfter(const vorn::VornTask& task, int steps, vorn::ModifyMethod method, int points);
/// Writes a stored state into a task, in the form that clients read.
void ShowState(vorn::VornTask& task, const store::TaskState& state);

/// Draws an owner's tasks of the period from a table of drawn tasks (with `Tasks`,
/// `DailyTasksCount` and `UpdatePeriod`), by weight, among those that the owner's level opens. The
/// tasks named in `avoid` are drawn only when too few others are left.
template <class Table>
void DrawTasks(const Call& call, const std::string& ownerID, std::string_view poolID,
               const Table& table, const std::vector<std::string>& avoid = {})
{
    using Task = typename decltype(table.Tasks)::value_type;
    const int level = LevelOf(call, ownerID).CurrentLevel;
    auto pool = table.Tasks;
    std::erase_if(pool, [level](const Task& task) { return task.IsLevelLocking(level); });
    auto fresh = pool;
    std::erase_if(
        fresh, [&](const Task& task) { return std::ranges::find(avoid, task.ID) != avoid.end(); });
    if (std::ssize(fresh) >= table.DailyTasksCount) pool = std::move(fresh);

    const int period = PeriodNumber(table.UpdatePeriod, call.now);
    store::RemoveTaskStates(call.sql, ownerID, poolID);
    for (int i = 0; i < table.DailyTasksCount && !pool.empty(); ++i) {
        const auto drawn = DrawByWeight(pool, &Task::Weight);
        store::SaveTaskState(call.sql, ownerID, poolID, {drawn->ID, period});
        pool.erase(drawn);
    }
}

/// An owner's tasks of the table's current period, which are drawn when they are first needed.
/// States of tasks that the table no longer has are left out.
template <class Table>
std::vector<store::TaskState> CurrentTasks(const Call& call, const std::string& ownerID,
                                           std::string_view poolID, const Table& table)
{
    using Task = typename decltype(table.Tasks)::value_type;
    const int period = PeriodNumber(table.UpdatePeriod, call.now);
    const auto read = [&] {
        auto states = store::TaskStates(call.sql, ownerID, poolID, period);
        std::erase_if(states, [&](const store::TaskState& state) {
            return !vorn::FindBy(table.Tasks, &Task::ID, state.taskID);
        });
        return states;
    };
    if (auto states = read(); !states.empty()) return states;
    DrawTasks(call, ownerID, poolID, table);
    return read();
}

}  // namespace server
