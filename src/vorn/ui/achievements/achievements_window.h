#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "vorn/core/records/achievements/results.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/ui/badges/base_badge.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/tasks/base_task_ui.h"

namespace vorn {

class IAchievements;

/// The achievements of a tab; a row's answer changes its achievement by its id.
class AchievementScroller : public PreloadScroller<VornTask, &VornTask::ID> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// One tab of the achievements window: the part of the table that it lists.
class AchievementsTab : public engine::Component {
public:
    TasksState GetTabType() const { return tabType; }
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }

private:
    TasksState tabType = TasksState::ALL;

    SCENE_FIELDS(tabType)
};

/// The tab bar of the achievements window. It remembers the tab switched on last, so that the
/// window reopens on it.
class AchievementsTabListener : public engine::Component {
public:
    base::Event<TasksState> OnTabSelected;

    TasksState ActiveTab() const { return activeTab; }
    void OnToggleSelected(bool on);

private:
    void OnCreate() override;

    std::vector<engine::Ref<AchievementsTab>> allTabs;
    TasksState activeTab = TasksState::ALL;

    SCENE_FIELDS(allTabs)
};

/// An achievement of the list. A point, a collected reward or a reset redraws it with the server's
/// copy.
class AchievementUI : public BaseTaskUI<VornTask> {
public:
    /// Also names the row after the achievement, which journeys reach it by.
    void Display(const VornTask& task) override;
    void ResetAchievement();

protected:
    std::string LockText() const override;
    std::string NotCompleteText() const override { return "Achievement not yet completed"; }
    std::string CompleteText() const override { return "Achievement completed!"; }
    void OnInit() override;
    /// Offers the reset only where there is progress to undo and no reward waiting.
    void DrawButtons(bool isLocked, bool isCompleted, bool rewardAvailable) override;
    void OnAddPoint() override;
    void GetRewards() override;

private:
    IAchievements* Achievements = nullptr;
    engine::Object resetButton;

    OPTIONAL_SCENE_FIELDS(resetButton)
    SCENE_OPERATIONS(ResetAchievement)
};

/// The player's achievements in three tabs: all, the open ones and the completed ones. Each time it
/// is shown it reads the tab that was active last.
class AchievementsWindow : public engine::Component {
public:
    void GetAchievements(TasksState tab);
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnGetAchievements(const VornGetAchievementsTableResult& result);

    engine::Ref<AchievementScroller> scroller;
    engine::Ref<AchievementsTabListener> tabListener;
    IAchievements* Achievements = nullptr;

    SCENE_FIELDS(scroller, tabListener)
    SCENE_OPERATIONS(CloseWindow)
};

/// Achievements whose reward waits to be collected. It reads again on every completion and reward
/// that the module announces, also while it is hidden.
class AchievementsBadge : public BaseBadge {
public:
    void GetAchievementsBadge();

private:
    void OnCreate() override;
    void OnEnable() override { GetAchievementsBadge(); }

    IAchievements* VornAchievements = nullptr;
};

}  // namespace vorn
