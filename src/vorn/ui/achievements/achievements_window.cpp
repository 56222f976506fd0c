#include "vorn/ui/achievements/achievements_window.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/vorn_module.h"
#include "vorn/progression/achievements/achievements_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(AchievementScroller);
REGISTER_COMPONENT(AchievementsTab);
REGISTER_COMPONENT(AchievementsTabListener);
REGISTER_COMPONENT(AchievementUI);
REGISTER_COMPONENT(AchievementsWindow);
REGISTER_COMPONENT(AchievementsBadge);

void AchievementsTabListener::OnCreate()
{
    for (const auto& tab : allTabs)
        tab->Toggle().OnValueChanged().Add({this, [this](bool on) { OnToggleSelected(on); }});
}

void AchievementsTabListener::OnToggleSelected(bool on)
{
    if (!on) return;
    const auto chosen =
        std::ranges::find_if(allTabs, [](const auto& tab) { return tab->Toggle().IsOn(); });
    if (chosen == allTabs.end()) return;
    activeTab = (*chosen)->GetTabType();
    OnTabSelected(activeTab);
}

void AchievementUI::OnInit()
{
    BaseTaskUI::OnInit();
    Achievements = &VornModule::Get<VornAchievementsModule>();
}

void AchievementUI::Display(const VornTask& task)
{
    BaseTaskUI::Display(task);
    Self().Set("objectName", task.ID);
}

std::string AchievementUI::LockText() const
{
    return AchievementsTXTHandler::GetLockText(Task.LockLevel, Task.LevelFilter);
}

void AchievementUI::DrawButtons(bool isLocked, bool isCompleted, bool rewardAvailable)
{
    BaseTaskUI::DrawButtons(isLocked, isCompleted, rewardAvailable);
    if (resetButton) resetButton.SetActive(!isLocked && !rewardAvailable && Task.CurrentStep() > 0);
}

// Each answer goes to the achievement asked about, whichever achievement the row shows by then.
void AchievementUI::OnAddPoint()
{
    Achievements->AddAchievementPoint(
        Task.ID, 1, Requests().Tie([this](const VornModifyAchievementPointResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            Keep(result.Achievement);
        }));
}

void AchievementUI::GetRewards()
{
    Achievements->PickupAchievementReward(
        Task.ID, Requests().Tie([this](const VornPickupAchievementRewardResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            Keep(result.Achievement);
        }));
}

void AchievementUI::ResetAchievement()
{
    Achievements->ResetAchievement(Task.ID,
                                   Requests().Tie([this](const VornResetAchievementResult& result) {
                                       // A refused reset leaves the row as it was, unannounced.
                                       if (result.IsSuccess) Keep(result.Achievement);
                                   }));
}

void AchievementsWindow::OnCreate()
{
    Achievements = &VornModule::Get<VornAchievementsModule>();
    tabListener->OnTabSelected.Add({this, [this](TasksState tab) { GetAchievements(tab); }});
}

void AchievementsWindow::OnEnable()
{
    GetAchievements(tabListener->ActiveTab());
}

void AchievementsWindow::GetAchievements(TasksState tab)
{
    scroller->HideAll();
    // Only the tab chosen last is drawn; the list waits for it rather than show the tab before
    // or say that the tab is empty.
    const Completion<VornGetAchievementsTableResult> done =
        scroller->Area().Read(Requests(), this, &AchievementsWindow::OnGetAchievements);
    switch (tab) {
        case TasksState::ALL:
            return Achievements->GetAchievementsTable(done);
        case TasksState::ACTIVE:
            return Achievements->GetActiveAchievementsTable(done);
        case TasksState::COMPLETED:
            return Achievements->GetCompletedAchievementsTable(done);
    }
}

void AchievementsWindow::OnGetAchievements(const VornGetAchievementsTableResult& result)
{
    if (!result.IsSuccess) {
        PopupViewer().ShowLoadError(scroller->Area(), result.Error);
        return CloseWindow();
    }
    scroller->Spawn(
        engine::Template::Load(VornScriptable::Get<AchievementsTemplates>().AchievementsSlot),
        result.AchievementsData.Tasks);
}

void AchievementsBadge::OnCreate()
{
    VornAchievements = &VornModule::Get<VornAchievementsModule>();
    const auto askAgain = [this](const auto&) { GetAchievementsBadge(); };
    VornAchievements->OnCompleteAchievement.Add({this, askAgain});
    VornAchievements->OnProfileRewarded.Add({this, askAgain});
    VornAchievements->OnCompleteAchievementTier.Add({this, askAgain});
    UpdateCount(0);
}

void AchievementsBadge::GetAchievementsBadge()
{
    // Only the count read last is shown.
    VornAchievements->GetAchievementsBadge(Requests().Next([this](const VornBadgeResult& result) {
        if (result.IsSuccess) UpdateCount(result.Count);
    }));
}

}  // namespace vorn
