/*
 * Loads the clan's tasks into a scroller, counts down to their reset, and sends points and resets
 * to the clan module. The first load and a reset both end in OnTasks, which replaces the whole
 * set, while AddPoint replaces a single task. A row hands its tap up to the screen that holds it,
 * so the request belongs to the screen and not to the row.
 */
#include "vorn/ui/clan/clan_tasks_screen.h"

#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_replies.h"

namespace vorn {

REGISTER_COMPONENT(ClanTasksScroller);
REGISTER_COMPONENT(ClanTaskSlotUI);
REGISTER_COMPONENT(ClanTasksScreen);

void ClanTaskSlotUI::OnInit()
{
    BaseTaskUI::OnInit();
    ClanTasks = &VornModule::Get<VornClanModule>();
}

std::string ClanTaskSlotUI::LockText() const
{
    return TasksTXTHandler::GetLockText(Task.LockLevel, Task.LevelFilter);
}

void ClanTaskSlotUI::DrawButtons(bool isLocked, bool isCompleted, bool /*rewardAvailable*/)
{
    // The clan is paid when the task is done: with nothing to claim, a done task shows as done.
    BaseTaskUI::DrawButtons(isLocked, isCompleted, false);
}

void ClanTaskSlotUI::OnAddPoint()
{
    // A row placed outside a ClanTasksScreen ignores the tap.
    if (const auto screen = Self().GetComponentInParent<ClanTasksScreen>())
        screen->AddPoint(Task.ID);
}

void ClanTaskSlotUI::ShowProfileReward()
{
    if (Task.ProfileReward) PopupViewer().ShowRewardPopup(*Task.ProfileReward);
}

void ClanTasksScreen::OnCreate()
{
    TaskModule = &VornModule::Get<VornClanModule>();
}

void ClanTasksScreen::Show()
{
    IClanScreen::Show();
    resetDateTitle.SetLiteral("");
    TaskModule->GetTasksForClan(scroller->Area().Read(Requests(), this, &ClanTasksScreen::OnTasks));
}

void ClanTasksScreen::OnTasks(const VornGetTasksForClanResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    // Reached on success alone, so a failed load keeps the earlier ResetDate.
    scroller->HideAll();
    ResetDate = result.ResetDate;
    scroller->Spawn(engine::Template::Load(VornScriptable::Get<ClanTemplates>().ClanTask),
                    result.Tasks);
}

void ClanTasksScreen::OnLateUpdate()
{
    // Writes the countdown anew on each late update, once a load has brought a date to count to.
    if (ResetDate) DisplayResetDate();
}

void ClanTasksScreen::DisplayResetDate()
{
    if (!ResetDate) return;
    resetDateTitle.SetLiteral(TasksTXTHandler::GetNextResetUTCDateNotification(*ResetDate));
}

void ClanTasksScreen::ResetTasksHandler()
{
    // A failed reset leaves the tasks shown as they were; it stands for the first read only when
    // it overtook that read's answer.
    TaskModule->ResetTasksForClan(Requests().Next([this](const VornGetTasksForClanResult& result) {
        if (!result.IsSuccess && !scroller->Area().IsWaiting())
            return PopupViewer().ShowFabError(*result.Error);
        OnTasks(result);
    }));
}

void ClanTasksScreen::AddPoint(const std::string& taskID)
{
    // Tied rather than made the next request, so that quick taps do not drop each other's answers,
    // nor that of a load still under way.
    TaskModule->AddTaskPoint(taskID,
                             Requests().Tie([this](const VornModifyClanTaskPointsResult& result) {
                                 if (!result.IsSuccess)
                                     return PopupViewer().ShowFabError(*result.Error);
                                 scroller->Replace(result.Task);
                             }));
}

}  // namespace vorn
