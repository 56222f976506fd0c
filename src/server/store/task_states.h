#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

/// How far an account or a clan has come with one task drawn for it.
struct TaskState {
    std::string taskID;
    int period = 0;
    int steps = 0;
    int paidStages = 0;  ///< A tiered task has a stage for each tier; any other has one.

    RECORD_FIELDS(taskID, period, steps, paidStages)
};

std::vector<TaskState> TaskStates(Sql& sql, std::string_view ownerID, std::string_view poolID,
                                  int period);
/// Of every period.
std::vector<TaskState> AllTaskStates(Sql& sql, std::string_view ownerID, std::string_view poolID);
void SaveTaskState(Sql& sql, std::string_view ownerID, std::string_view poolID,
                   const TaskState& state);
void RemoveTaskStates(Sql& sql, std::string_view ownerID, std::string_view poolID);

}  // namespace server::store
