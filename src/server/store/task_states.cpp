/*
 * Stores task progress in one row per owner, pool and task. The period is not part of that key, so
 * saving a task in a new period overwrites its earlier progress.
 */
#include "server/store/task_states.h"

#include "server/sql/sql.h"

namespace server::store {

std::vector<TaskState> TaskStates(Sql& sql, std::string_view ownerID, std::string_view poolID,
                                  int period)
{
    // A task last saved in another period is left out, so the caller sees no progress for it in
    // this one.
    return sql.All<TaskState>(
        "SELECT task_id, period, steps, paid_stages FROM task_states "
        "WHERE owner_id = $1 AND pool_id = $2 AND period = $3 ORDER BY task_id",
        ownerID, poolID, period);
}

std::vector<TaskState> AllTaskStates(Sql& sql, std::string_view ownerID, std::string_view poolID)
{
    return sql.All<TaskState>(
        "SELECT task_id, period, steps, paid_stages FROM task_states "
        "WHERE owner_id = $1 AND pool_id = $2 ORDER BY task_id",
        ownerID, poolID);
}

void SaveTaskState(Sql& sql, std::string_view ownerID, std::string_view poolID,
                   const TaskState& state)
{
    // Steps and paid stages are written as given, not added, so the caller passes the new totals.
    sql.Run(
        "INSERT INTO task_states VALUES ($1, $2, $3, $4, $5, $6) "
        "ON CONFLICT (owner_id, pool_id, task_id) "
        "DO UPDATE SET period = $4, steps = $5, paid_stages = $6",
        ownerID, poolID, state.taskID, state.period, state.steps, state.paidStages);
}

void RemoveTaskStates(Sql& sql, std::string_view ownerID, std::string_view poolID)
{
    sql.Run("DELETE FROM task_states WHERE owner_id = $1 AND pool_id = $2", ownerID, poolID);
}

}  // namespace server::store
