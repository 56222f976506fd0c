#include "vorn/ui/profile_tasks/profile_tasks_window.h"

#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/vorn_module.h"
#include "vorn/progression/profile_tasks/profile_tasks_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(TasksScroller);
REGISTER_COMPONENT(ProfileTasksUI);
REGISTER_COMPONENT(ProfileTasksWindow);
REGISTER_COMPONENT(ProfileTasksBadge);

namespace {

engine::Template TaskSlot()
{
    return engine::Template::Load(VornScriptable::Get<ProfileTasksTemplates>().TaskSlot);
}

}  // namespace

void ProfileTasksUI::OnInit()
{
    BaseTaskUI::OnInit();
    ProfileTask = &VornModule::Get<VornProfileTasksModule>();
}

void ProfileTasksUI::Display(const VornProfileTask& task)
{
    BaseTaskUI::Display(task);
    Self().Set("objectName", task.ID);
}

std::string ProfileTasksUI::LockText() const
{
    return TasksTXTHandler::GetLockText(Task.LockLevel, Task.LevelFilter);
}

// Each answer goes to the task asked about, whichever task the row shows by then.
void ProfileTasksUI::OnAddPoint()
{
    ProfileTask->AddTaskPoints(
        Task, 1, Requests().Tie([this](const VornModifyProfileTaskPointsResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            Keep(result.Task);
        }));
}

void ProfileTasksUI::GetRewards()
{
    ProfileTask->PickupTaskReward(
        Task.PoolID, Task.ID,
        Requests().Tie([this](const VornModifyProfileTaskPointsResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            Keep(result.Task);
        }));
}

void ProfileTasksWindow::OnCreate()
{
    DailyTasks = &VornModule::Get<VornProfileTasksModule>();
}

void ProfileTasksWindow::OnEnable()
{
    scroller->HideAll();
    LoadAndShowDailyTasks();
}

void ProfileTasksWindow::OnDisable()
{
    resetDateTitle.SetLiteral("");
}

void ProfileTasksWindow::LoadAndShowDailyTasks()
{
    // The list waits for the tasks in its place, rather than say that there are none.
    DailyTasks->GetTasksForProfile(
        tasksPoolID, scroller->Area().Read(Requests(), this, &ProfileTasksWindow::OnGetDailyTasks));
}

void ProfileTasksWindow::OnGetDailyTasks(const VornGetTasksForProfileResult& result)
{
    if (!result.IsSuccess) {
        PopupViewer().ShowLoadError(scroller->Area(), result.Error);
        return CloseWindow();
    }
    ResetDate = result.ResetDate;
    DisplayTasks(result.Tasks);
}

void ProfileTasksWindow::OnLateUpdate()
{
    if (ResetDate) DisplayResetDate();
}

void ProfileTasksWindow::DisplayResetDate()
{
    if (!ResetDate) return;
    resetDateTitle.SetLiteral(TasksTXTHandler::GetNextResetUTCDateNotification(*ResetDate));
}

void ProfileTasksWindow::ResetTasks()
{
    scroller->HideAll();
    // The fresh set overtakes a load still on its way, and the list waits for it.
    DailyTasks->ResetAndGetNewTasks(
        tasksPoolID, scroller->Area().Read(Requests(), this, &ProfileTasksWindow::OnNewTasks));
}

void ProfileTasksWindow::OnNewTasks(const VornGetTasksForProfileResult& result)
{
    // A refused draw leaves the list hidden until the window is shown again: not empty, for the
    // tasks before it may still be there.
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    ResetDate = result.ResetDate;
    DisplayTasks(result.Tasks);
}

void ProfileTasksWindow::DisplayTasks(const std::vector<VornProfileTask>& tasks)
{
    scroller->Spawn(TaskSlot(), tasks);
}

std::string ProfileTasksWindowPoolID(const engine::Object& scratch)
{
    const TemplatePath& path = VornScriptable::Get<ProfileTasksTemplates>().ProfileTasksWindow;
    if (path.empty() || !engine::Template::Find(path)) return {};
    // A switched-off copy only has its fields filled: the window itself does nothing until shown.
    const engine::Object copy =
        engine::Template::Find(path).With("visible", false).Instantiate(scratch);
    const auto window = copy.GetComponent<ProfileTasksWindow>();
    std::string pool = window ? window->GetPoolID() : std::string();
    copy.Destroy();
    return pool;
}

void ProfileTasksBadge::OnCreate()
{
    VornProfileTasks = &VornModule::Get<VornProfileTasksModule>();
    TasksPoolID = ProfileTasksWindowPoolID(Self());
    const auto askAgain = [this](const auto&) { GetCompleteTasks(); };
    VornProfileTasks->OnCompleteTask.Add({this, askAgain});
    VornProfileTasks->OnRewardGranted.Add({this, askAgain});
    VornProfileTasks->OnTasksReseted.Add({this, askAgain});
    VornProfileTasks->OnCompleteTaskTier.Add({this, askAgain});
    UpdateCount(0);
}

void ProfileTasksBadge::GetCompleteTasks()
{
    // Only the count read last is shown.
    VornProfileTasks->GetTasksBadge(TasksPoolID,
                                    Requests().Next([this](const VornBadgeResult& result) {
                                        if (result.IsSuccess) UpdateCount(result.Count);
                                    }));
}

}  // namespace vorn
