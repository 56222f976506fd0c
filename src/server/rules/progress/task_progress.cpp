/*
 * Measures a task's progress in steps. StageGoals reduces each type of task to one list of goals,
 * so that counting stages and limiting steps need no case for each type.
 */
#include "server/rules/progress/task_progress.h"

#include <algorithm>
#include <numeric>

#include "vorn/core/records/common/saturating.h"

namespace server {
namespace {

/// The steps at which each stage is complete. Those of tiers count from the task's start.
std::vector<int> StageGoals(const vorn::VornTask& task)
{
    // Each branch gives at least one goal, which StepsAfter relies on when it takes the last. A
    // task of 0 steps is complete at 1.
    if (task.Type == vorn::TaskType::STEPS) return {std::max(1, task.Steps)};
    if (task.Type == vorn::TaskType::ONE_SHOT || task.TierList.empty()) return {1};
    std::vector<int> goals;
    for (const vorn::TaskTier& tier : task.TierList) {
        goals.push_back(tier.StepsToComplete);
    }
    return goals;
}

}  // namespace

int StagesReached(const vorn::VornTask& task, int steps)
{
    return static_cast<int>(
        std::ranges::count_if(StageGoals(task), [steps](int goal) { return steps >= goal; }));
}

int StepsAfter(const vorn::VornTask& task, int steps, vorn::ModifyMethod method, int points)
{
    const int wanted =
        method == vorn::ModifyMethod::ADD ? vorn::SaturatingAdd(steps, points) : points;
    // At 7 steps with a last goal of 10, adding 5 gives 10, while a method other than ADD with 4
    // points leaves 7.
    return std::min(std::max(wanted, steps), StageGoals(task).back());
}

void ShowState(vorn::VornTask& task, const store::TaskState& state)
{
    const int stages = static_cast<int>(StageGoals(task).size());
    const int reached = StagesReached(task, state.steps);
    // TierIndex stays on the last stage once all are done: with 3 of 3 reached it is 2.
    vorn::BaseTaskState shown{.IsComplete = reached == stages,
                              .CurrentStep = state.steps,
                              .Rewarded = state.paidStages >= stages,
                              .IsAvailable = true,
                              .TierIndex = std::min(reached, stages - 1)};
    if (task.Type == vorn::TaskType::TIERED) {
        // Stages are paid in order, so the paid ones are 0 up to paidStages - 1.
        shown.GrantedRewards.resize(state.paidStages);
        std::iota(shown.GrantedRewards.begin(), shown.GrantedRewards.end(), 0);
    }
    for (vorn::TaskTier& tier : task.TierList) {
        tier.CurrentSteps = std::min(state.steps, tier.StepsToComplete);
    }
    task.UpdateState(std::move(shown));
}

}  // namespace server
