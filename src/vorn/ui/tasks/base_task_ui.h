#pragma once

#include <concepts>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// One row of a task list: its title, description, icon, progress, tier and the buttons that fit
/// its state. Each feature derives its own row, with the captions of the locked, pending and
/// completed states and what adding a point and taking the rewards do there. The template binds
/// the buttons to OnAddPoint, GetRewards and ShowRewards. A pooled list draws its rows through it.
template <std::derived_from<VornTask> T>
class BaseTaskUI : public IScrollableItem<T> {
public:
    void Display(const T& task) override
    {
        Task = task;
        const bool isCompleted = task.IsComplete();
        const bool rewardAvailable = task.IsRewardAvailable();
        const bool isLocked = !task.IsAvailable();
        ToDefault();

        title.SetText(task.Title);
        description.SetText(task.Description);
        const std::string sprite = AvatarUtils::GetSprite(task);
        iconImage.SetSprite(sprite);
        iconImage.SetActive(!sprite.empty());
        lockBtn.SetActive(isLocked);
        iconLock.SetActive(isLocked);

        if (isLocked) notifyLabel.SetText(LockText());
        const bool oneShot = task.Type == TaskType::ONE_SHOT;
        if (!isLocked && oneShot) notifyLabel.SetText(NotCompleteText());
        if (!isLocked && !oneShot) {
            const int steps = GoalOf(task);
            stepsSlider.SetActive(true);
            stepsSlider.SetRange(0, static_cast<float>(steps));
            stepsSlider.SetValueWithoutNotify(static_cast<float>(task.CurrentStep()));
            stepsLabel.SetText(std::to_string(task.CurrentStep()) + "/" + std::to_string(steps));
            if (isCompleted) stepsSlider.SetActive(false);
        }
        if (isCompleted) notifyLabel.SetText(CompleteText());
        if (task.Type == TaskType::TIERED) levelTitle.SetText(std::to_string(task.TierIndex()));
        DrawButtons(isLocked, isCompleted, rewardAvailable);
    }

    /// The reward popup with what the task pays: its reward, or the current tier's.
    void ShowRewards()
    {
        if (Task.Reward) return PopupViewer().ShowRewardPopup(*Task.Reward);
        const TaskTier* tier = Task.CurrentTier();
        if (tier && tier->Reward) PopupViewer().ShowRewardPopup(*tier->Reward);
    }

    const T& GetTask() const { return Task; }

protected:
    virtual std::string LockText() const { return lockText; }
    virtual std::string NotCompleteText() const { return notCompleteText; }
    virtual std::string CompleteText() const { return completeText; }
    virtual void OnInit() {}
    virtual void DrawButtons(bool isLocked, bool isCompleted, bool rewardAvailable)
    {
        const bool tiered = Task.Type == TaskType::TIERED;
        addPointBt.SetActive(!isCompleted && !isLocked);
        lockBtn.SetActive(isLocked && !isCompleted);
        rewardBt.SetActive(!isLocked && rewardAvailable && (isCompleted || tiered));
        completeBtn.SetActive(isCompleted && !isLocked && !rewardAvailable);
        levelIcon.SetActive(tiered);
    }
    virtual void OnAddPoint() {}
    virtual void GetRewards() {}

    void OnCreate() override { OnInit(); }

    /// Takes the server's copy of a task that this row asked about. A row of a list hands it to
    /// the list, which keeps it and redraws whichever row shows that task now, if any; a row drawn
    /// on its own draws it only while it still shows that task.
    void Keep(const T& task)
    {
        if (const auto list = PreloadScroller<T, &VornTask::ID>::Holding(this->Self())) {
            list->Replace(task);
            return;
        }
        if (Task.ID == task.ID) Display(task);
    }

    T Task;

private:
    /// The steps to reach: a tiered task has none of its own, and counts to its current tier's
    /// goal, or to its last one once every tier is passed.
    static int GoalOf(const T& task)
    {
        if (task.Type != TaskType::TIERED || task.TierList.empty()) return task.Steps;
        const TaskTier* tier = task.CurrentTier();
        return (tier ? *tier : task.TierList.back()).StepsToComplete;
    }

    void ToDefault()
    {
        for (const ui::Text& text : {title, description, stepsLabel, notifyLabel})
            text.SetText("");
        for (const engine::Object& part : {engine::Object(iconImage), engine::Object(stepsSlider),
                                           iconLock, completeBtn, lockBtn, addPointBt}) {
            part.SetActive(false);
        }
    }

    ui::Text title;
    ui::Text description;
    ui::Text stepsLabel;
    ui::Text notifyLabel;
    ui::Image iconImage;
    ui::Slider stepsSlider;
    ui::Text levelTitle;
    engine::Object iconLock;
    engine::Object completeBtn;
    engine::Object lockBtn;
    engine::Object addPointBt;
    engine::Object rewardBt;
    engine::Object levelIcon;
    std::string lockText;
    std::string notCompleteText;
    std::string completeText;

    SCENE_FIELDS(title, description, stepsLabel, notifyLabel, iconImage, stepsSlider, levelTitle,
                 iconLock, completeBtn, lockBtn, addPointBt, rewardBt, levelIcon)
    SCENE_OPERATIONS(OnAddPoint, GetRewards, ShowRewards)
};

}  // namespace vorn
