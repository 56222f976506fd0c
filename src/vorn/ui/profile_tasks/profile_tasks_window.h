#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/records/tasks/results.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/ui/badges/base_badge.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/tasks/base_task_ui.h"

namespace vorn {

class IProfileTasks;

/// The tasks of a pool; a row's answer changes its task by its id.
class TasksScroller : public PreloadScroller<VornProfileTask, &VornTask::ID> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// A task of the player's. A point or a collected reward redraws it with the server's copy; a
/// point goes to the task's own pool.
class ProfileTasksUI : public BaseTaskUI<VornProfileTask> {
public:
    /// Also names the row after the task, which journeys reach it by.
    void Display(const VornProfileTask& task) override;

protected:
    std::string LockText() const override;
    std::string NotCompleteText() const override { return "Task not yet completed"; }
    std::string CompleteText() const override { return "Task completed!"; }
    void OnInit() override;
    void OnAddPoint() override;
    void GetRewards() override;

private:
    IProfileTasks* ProfileTask = nullptr;
};

/// The player's current tasks of one pool, with the time to the next fresh set and a button that
/// has the server draw a fresh set at once. Each time it is shown it reads the tasks again.
class ProfileTasksWindow : public engine::Component {
public:
    void LoadAndShowDailyTasks();
    void ResetTasks();
    void DisplayTasks(const std::vector<VornProfileTask>& tasks);
    void DisplayResetDate();
    const std::string& GetPoolID() const { return tasksPoolID; }
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnGetDailyTasks(const VornGetTasksForProfileResult& result);
    void OnNewTasks(const VornGetTasksForProfileResult& result);

    std::string tasksPoolID;
    engine::Ref<TasksScroller> scroller;
    ui::Text resetDateTitle;
    IProfileTasks* DailyTasks = nullptr;
    std::optional<base::DateTime> ResetDate;  ///< UTC.

    SCENE_FIELDS(tasksPoolID, scroller, resetDateTitle)
    SCENE_OPERATIONS(ResetTasks, CloseWindow)
};

/// Tasks of the window's pool whose reward waits to be collected. It reads again on every
/// completion, reward and fresh set that the module announces, also while it is hidden.
class ProfileTasksBadge : public BaseBadge {
public:
    void GetCompleteTasks();
    const std::string& PoolID() const { return TasksPoolID; }

private:
    void OnCreate() override;
    void OnEnable() override { GetCompleteTasks(); }

    IProfileTasks* VornProfileTasks = nullptr;
    std::string TasksPoolID;
};

/// The pool that the window template of the profile tasks shows; empty when there is none. The
/// template is read through a switched-off copy made under `scratch`, gone by the end of the frame.
std::string ProfileTasksWindowPoolID(const engine::Object& scratch);

}  // namespace vorn
