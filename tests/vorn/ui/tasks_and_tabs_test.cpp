/*
 * Checks task rows and tab buttons by instantiating small QML templates, feeding them values and
 * reading back which parts are switched on and what their labels say. The task tests share a
 * fixture that loads an empty scene and makes one row; a test passes it a task from MakeTask
 * through Display and then looks up the row's children by name. The tab tests make their own
 * objects and record the values that reach the select action.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "support/game_test.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/friends/friends_section.h"
#include "vorn/ui/tabs/text_tab.h"
#include "vorn/ui/tasks/base_task_ui.h"
#include "vorn/ui/widgets/simple_icon.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;

// The three captions differ, so the text in the label tells which override the row asked for.
class CaptionedTaskRow : public BaseTaskUI<VornTask> {
    std::string LockText() const override { return "Locked"; }
    std::string NotCompleteText() const override { return "Not done"; }
    std::string CompleteText() const override { return "Done"; }
};
// The templates name the class as a string in Script.type, so it has to be registered before one
// of them is instantiated.
REGISTER_COMPONENT(CaptionedTaskRow);

class FriendsTab : public BaseTab<FriendsTabTitle> {};
REGISTER_COMPONENT(FriendsTab);

const engine::TemplateProvider scenes("TaskScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

VornTask MakeTask(TaskType type, BaseTaskState state)
{
    VornTask task;
    task.ID = "first_win";
    task.Title = "First win";
    task.Type = type;
    task.Steps = 5;
    task.TaskState = state;
    RewardObject reward;
    reward.BundledVirtualCurrencies = {{"CR", 500}};
    if (type == TaskType::TIERED) {
        // As the server sends one: the goals are the tiers', none the task's own.
        task.Steps = 0;
        // The goals come out as 5, 10 and 15 for the indexes 0, 1 and 2, so a test can tell from
        // the goal shown which tier was read.
        for (int i = 0; i < 3; ++i)
            task.TierList.push_back({.Index = i, .StepsToComplete = 5 * (i + 1), .Reward = reward});
    } else {
        task.Reward = reward;
    }
    return task;
}

struct RowCase {
    const char* name;
    VornTask task;
    std::string caption;
    std::vector<std::string> shown;
};

class TaskRows : public support::GameTest {
protected:
    void SetUp() override
    {
        LoadScene("TaskScenes/Plain");
        row = Instantiate(R"(import QtQuick; import vorn.widgets
                             TaskRow { Script.type: "CaptionedTaskRow" })")
                  .GetComponent<CaptionedTaskRow>();
    }

    /// The parts of the row that are switched on, in the order of `kParts`.
    std::vector<std::string> Shown() const
    {
        // A part missing from this list is not checked by the cases, so a new part of the row
        // needs an entry here. The expected lists must keep this order, because the vectors are
        // compared element by element.
        static constexpr const char* kParts[] = {"iconImage",   "stepsSlider", "iconLock",
                                                 "completeBtn", "lockBtn",     "addPointBt",
                                                 "rewardBt",    "levelIcon"};
        std::vector<std::string> shown;
        for (const char* part : kParts) {
            if (row->Self().Find(part).ActiveSelf()) shown.emplace_back(part);
        }
        return shown;
    }

    std::string Text(const char* part) const
    {
        return row->Self().Find(part).As<ui::Text>().GetText();
    }

    engine::Ref<CaptionedTaskRow> row;
};

TEST_F(TaskRows, EachStateShowsItsCaptionProgressAndButtons)
{
    // All cases go through the same row, so Display must also switch off what the case before
    // switched on: iconLock, shown for the locked task, has to be gone for the next one. In the
    // tiered case the current tier is index 1 with a goal of 10 and 3 steps done, and tier 0 lies
    // behind it, which is why rewardBt shows beside addPointBt.
    const std::vector<RowCase> cases = {
        {"locked steps",
         MakeTask(TaskType::STEPS, {.CurrentStep = 2, .IsAvailable = false}),
         "Locked",
         {"iconImage", "iconLock", "lockBtn"}},
        {"steps under way",
         MakeTask(TaskType::STEPS, {.CurrentStep = 2, .IsAvailable = true}),
         "",
         {"iconImage", "stepsSlider", "addPointBt"}},
        {"complete, reward due",
         MakeTask(TaskType::STEPS, {.IsComplete = true, .CurrentStep = 5, .IsAvailable = true}),
         "Done",
         {"iconImage", "rewardBt"}},
        {"complete, rewarded",
         MakeTask(TaskType::STEPS,
                  {.IsComplete = true, .CurrentStep = 5, .Rewarded = true, .IsAvailable = true}),
         "Done",
         {"iconImage", "completeBtn"}},
        {"tiered with an earlier tier due",
         MakeTask(TaskType::TIERED, {.CurrentStep = 3, .IsAvailable = true, .TierIndex = 1}),
         "",
         {"iconImage", "stepsSlider", "addPointBt", "rewardBt", "levelIcon"}},
        {"one shot",
         MakeTask(TaskType::ONE_SHOT, {.IsAvailable = true}),
         "Not done",
         {"iconImage", "addPointBt"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        row->Display(c.task);
        EXPECT_EQ(Text("notifyLabel"), c.caption);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Text("title"), "First win");
    }
}

TEST_F(TaskRows, ProgressAndTierAreWrittenAndAMissingIconIsHidden)
{
    // Index 2 picks the tier with the goal 15, so 3 steps read as 3/15 although the task's own
    // Steps is 0.
    VornTask task =
        MakeTask(TaskType::TIERED, {.CurrentStep = 3, .IsAvailable = true, .TierIndex = 2});
    task.ID = "no_such_icon";
    row->Display(task);
    EXPECT_EQ(Text("stepsLabel"), "3/15");
    EXPECT_EQ(Text("levelTitle"), "2");
    const auto slider = row->Self().Find("stepsSlider").As<ui::Slider>();
    EXPECT_EQ(slider.GetValue(), 3);
    EXPECT_EQ(slider.GetMax(), 15);
    EXPECT_FALSE(row->Self().Find("iconImage").ActiveSelf());
}

TEST_F(TaskRows, TheRewardButtonOpensTheRewardPopupWithTheTasksReward)
{
    row->Display(MakeTask(TaskType::STEPS, {.CurrentStep = 1, .IsAvailable = true}));
    RunFrames();
    Tap("showRewardsButton");
    RunFrames();
    // GetInstance looks a window up without making one, so the popup found here was opened by the
    // tap.
    const engine::Object popup =
        UIView::GetInstance(VornScriptable::Get<PopupTemplates>().RewardPopup);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup.ActiveInHierarchy());
    const auto icons = popup.GetComponentsInChildren<SimpleIcon>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->Self().Find("value").As<ui::Text>().GetText(), "500");
}

class Tabs : public support::GameTest {};

TEST_F(Tabs, ATabReportsItsValueEachTimeItIsSwitchedOnAndNeverWhenSwitchedOff)
{
    const engine::Object bar = Instantiate(R"(import QtQuick; import Kit
        Row { TabButton { Script.type: "FriendsTab"; checkable: true }
              TabButton { Script.type: "FriendsTab"; checkable: true } })");
    const auto tabs = bar.GetComponentsInChildren<FriendsTab>();
    std::vector<FriendsTabTitle> chosen;
    for (const auto& [tab, title] : {std::pair(tabs[0], FriendsTabTitle::FRIENDS),
                                     std::pair(tabs[1], FriendsTabTitle::REQUESTED)}) {
        tab->SetTabObject(title);
        // The value comes from the argument, not from the loop's `title`, which is gone when a tab
        // is toggled later.
        tab->SetSelectAction([&](const FriendsTabTitle& value) { chosen.push_back(value); });
    }
    EXPECT_EQ(tabs[1]->Title().GetText(), "REQUESTED");

    tabs[1]->Toggle().SetOn(true);
    tabs[0]->Toggle().SetOn(true);
    // Adds nothing to `chosen`, so four switches leave three values. It also makes sure that the
    // next call really turns the tab on again.
    tabs[1]->Toggle().SetOn(false);
    tabs[1]->Toggle().SetOn(true);
    EXPECT_THAT(chosen, ElementsAre(FriendsTabTitle::REQUESTED, FriendsTabTitle::FRIENDS,
                                    FriendsTabTitle::REQUESTED));
}

TEST_F(Tabs, ATextTabIsCaptionedWithItsText)
{
    const auto tab =
        Instantiate(R"(import QtQuick; import vorn.widgets; TextTab {})").GetComponent<TextTab>();
    // The text is the caption as it stands, whereas the enum tab above shows the name of its
    // value.
    tab->SetTabObject("Loot boxes");
    EXPECT_EQ(tab->Title().GetText(), "Loot boxes");
}

}  // namespace
}  // namespace vorn
