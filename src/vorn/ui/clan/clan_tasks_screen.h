#pragma once

#include <optional>

#include "base/date_time.h"
#include "engine/ui/text.h"
#include "vorn/core/records/clan/results.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/ui/clan/clan_screen.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/tasks/base_task_ui.h"

namespace vorn {

class IClanTasks;

/// The clan's tasks, by id.
class ClanTasksScroller : public PreloadScroller<VornClanTask, &VornClanTask::ID> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// A task of the clan. Any member adds a point with a tap; the clan's reward comes when the task
/// is done, so the row offers no claim.
class ClanTaskSlotUI : public BaseTaskUI<VornClanTask> {
public:
    /// The reward popup with what each member gets.
    void ShowProfileReward();

protected:
    std::string LockText() const override;
    std::string NotCompleteText() const override { return "Task not yet completed"; }
    std::string CompleteText() const override { return "Task completed!"; }
    void OnInit() override;
    void DrawButtons(bool isLocked, bool isCompleted, bool rewardAvailable) override;
    void OnAddPoint() override;

private:
    IClanTasks* ClanTasks = nullptr;

    SCENE_OPERATIONS(ShowProfileReward)
};

/// The clan's current tasks, with a countdown to the next fresh set. Only the newest load or reset
/// fills the list; a point answered after a newer set came is left out of it.
class ClanTasksScreen : public IClanScreen {
public:
    void Show() override;
    void ResetTasksHandler();
    void DisplayResetDate();
    /// Adds one point to the task, and shows the task as the backend gives it back.
    void AddPoint(const std::string& taskID);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnTasks(const VornGetTasksForClanResult& result);

    engine::Ref<ClanTasksScroller> scroller;
    ui::Text resetDateTitle;
    IClanTasks* TaskModule = nullptr;
    std::optional<base::DateTime> ResetDate;  ///< UTC.

    SCENE_FIELDS(scroller, resetDateTitle)
    SCENE_OPERATIONS(ResetTasksHandler)
};

}  // namespace vorn
