#pragma once

#include <vector>

#include "server/store/task_states.h"
#include "vorn/core/records/tasks/task.h"

namespace server {

/// How many stages these steps complete: tiers, or the one stage of a task without tiers.
int StagesReached(const vorn::VornTask& task, int steps);
/// The steps after a change, which neither go back nor pass the task's last goal.
int StepsAfter(const vorn::VornTask& task, int steps, vorn::ModifyMethod method, int points);
/// Writes a stored state into a task, in the form that clients read.
void ShowState(vorn::VornTask& task, const store::TaskState& state);

}  // namespace server
