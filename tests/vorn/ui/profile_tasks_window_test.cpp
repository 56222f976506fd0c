/*
 * Drives the profile tasks window with taps and keys against the game's server, and reads back its
 * rows, its countdown and the badge that counts rewards to collect. Sign-in and scene come first,
 * then a test opens the window, acts, and lets the replies settle before it looks. Several tests
 * hold one reply and release it later, to see that an old answer doesn't overwrite a newer one or
 * fill a window that has closed. A reply has to be held or failed before the step that asks for
 * it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/progression/profile_tasks/profile_tasks_module.h"
#include "vorn/ui/profile_tasks/profile_tasks_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The name is ignored, so any scene under this prefix is one empty item and the window is tested
// without other content around it.
const engine::TemplateProvider scenes("TaskWindowScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// The profile tasks window over the game's own server, with ann signed in. The game's clock
/// stands at noon, twelve hours before the daily tasks are drawn anew.
class ProfileTasksWindows : public support::BackendTest {
protected:
    void SetUp() override { LoadScene("TaskWindowScenes/Plain"); }

    engine::Object Open()
    {
        const engine::Object window = UIView::ShowWindow(templates.ProfileTasksWindow);
        // Lets the replies to the opening come in. A test that wants to see the window before its
        // tasks arrive has to hold the reply first.
        Settle();
        return window;
    }

    std::vector<std::string> Listed(const engine::Object& window) const
    {
        std::vector<std::string> ids;
        for (const auto& row : window.GetComponentsInChildren<ProfileTasksUI>()) {
            // Hidden pool rows are skipped, as they stand for no task on screen.
            if (row->Self().ActiveSelf()) ids.push_back(row->GetTask().ID);
        }
        return ids;
    }

    static std::string TextOf(const engine::Object& window, std::string_view name)
    {
        return window.Find(name).As<ui::Text>().GetText();
    }

    // Gives "-" when the badge's back is hidden, so that no count and an empty text can't be
    // confused.
    static std::string Drawn(const engine::Ref<ProfileTasksBadge>& badge)
    {
        const engine::Object back = badge->Self().Find("back");
        return back.ActiveSelf() ? back.As<ui::Text>().GetText() : "-";
    }

    const ProfileTasksTemplates& templates = VornScriptable::Get<ProfileTasksTemplates>();
    IProfileTasks& tasks = VornModule::Get<VornProfileTasksModule>();
    // Members are set before SetUp runs, so ann is signed in by the time the scene loads.
    const std::string ann = SignInAs("ann");
};

TEST_F(ProfileTasksWindows, TheCountdownRunsWhileOpenAndIsClearedOnClosing)
{
    const engine::Object window = Open();
    EXPECT_THAT(Listed(window), SizeIs(3));
    // Frames take a little of the game's time.
    EXPECT_THAT(TextOf(window, "resetDate"), StartsWith("End in 11:59:"));
    // One hour off the clock takes the line from 11:59 to 10:59. The frame that follows is what
    // redraws it, and the seconds are left out of the check because they keep running.
    Clock().Advance(1h);
    RunFrames();
    EXPECT_THAT(TextOf(window, "resetDate"), StartsWith("End in 10:59:"));

    TapKey("Escape");
    RunFrames();
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_EQ(TextOf(window, "resetDate"), "");

    // Until the new reply comes, the line counts to the date it had.
    link->HoldNext("GetTasksForProfile");
    UIView::ShowWindow(templates.ProfileTasksWindow);
    Settle();
    EXPECT_THAT(TextOf(window, "resetDate"), StartsWith("End in 10:59:"));
    // The remembered date is drawn at once, but the old rows are not: the list stays empty until
    // the held reply is released.
    EXPECT_THAT(Listed(window), IsEmpty());
    ReleaseReplies();
    Settle();
    EXPECT_THAT(Listed(window), SizeIs(3));
}

TEST_F(ProfileTasksWindows, ARowCompletesAndCollectsAndTheBadgeFollowsThePoolOfTheWindow)
{
    const auto badge = Instantiate(R"(import QtQuick; import vorn.badges
        Item { CountBadge { Script.type: "ProfileTasksBadge" } })")
                           .GetComponentInChildren<ProfileTasksBadge>();
    Settle();
    // The badge has its pool before any window has been opened.
    EXPECT_EQ(badge->PoolID(), "daily");
    EXPECT_EQ(Drawn(badge), "-");

    const engine::Object window = Open();
    // The server draws the tasks at random: take one that counts steps.
    std::string first;
    for (const std::string& id : Listed(window)) {
        // A row's object carries the id of its task as its name. The lookups here and the tap
        // paths below depend on that.
        const auto row = window.Find(id).GetComponent<ProfileTasksUI>();
        if (first.empty() && row->GetTask().Type == TaskType::STEPS) first = id;
    }
    // Three tasks are listed and at most two of them can be of another kind, so at least one has
    // to count steps.
    ASSERT_FALSE(first.empty()) << "only two tasks of the pool count no steps";
    const VornProfileTask task = window.Find(first).GetComponent<ProfileTasksUI>()->GetTask();
    // Leaves the task one step short, so that a single tap completes it: a task of 5 steps would
    // be set to 4. Progress alone must not light the badge.
    SUCCEEDS(tasks.UpdateTaskPoint(task, task.Steps - 1, done));
    EXPECT_EQ(Drawn(badge), "-");

    Tap(first + " > addPointBt");
    Settle();
    const engine::Object row = window.Find(first);
    EXPECT_EQ(TextOf(row, "notifyLabel"), "Task completed!");
    EXPECT_TRUE(row.Find("rewardBt").ActiveSelf());
    // A task that is complete but not collected counts as one. Collecting it below hides the badge
    // again.
    EXPECT_EQ(Drawn(badge), "1");

    Tap(first + " > rewardBt");
    Settle();
    EXPECT_TRUE(row.Find("completeBtn").ActiveSelf());
    EXPECT_EQ(Drawn(badge), "-");
}

TEST_F(ProfileTasksWindows, TheBadgeShowsTheCountReadLast)
{
    const auto badge = Instantiate(R"(import QtQuick; import vorn.badges
        Item { CountBadge { Script.type: "ProfileTasksBadge" } })")
                           .GetComponentInChildren<ProfileTasksBadge>();
    const engine::Object window = Open();
    // Reads the records from the scroller, which holds the tasks themselves, rather than from the
    // rows that draw them.
    const auto& list = *window.Find("list").GetComponent<TasksScroller>();
    const auto steps = std::ranges::find(list.Items(), TaskType::STEPS, &VornTask::Type);
    ASSERT_NE(steps, list.Items().end());
    const VornProfileTask task = *steps;
    SUCCEEDS(tasks.UpdateTaskPoint(task, task.Steps - 1, done));
    // The count after the completion comes after the one after the reward.
    link->HoldNext("GetProfileTasksBadge");
    SUCCEEDS(tasks.AddTaskPoints(task, 1, done));
    SUCCEEDS(tasks.PickupTaskReward(task.PoolID, task.ID, done));
    // The held count was read while one reward was waiting, and now arrives after the newer count
    // of none. Drawing it would bring back a 1 for a reward already taken.
    ReleaseReplies();
    Settle();
    EXPECT_EQ(Drawn(badge), "-");
}

TEST_F(ProfileTasksWindows, ANewSetReplacesTheListAndARefusedOneLeavesItEmpty)
{
    const engine::Object window = Open();
    const auto badgeReads = [&] { return link->Sent("GetProfileTasksBadge").size(); };
    const auto badge = Instantiate(R"(import QtQuick; import vorn.badges
        Item { CountBadge { Script.type: "ProfileTasksBadge" } })");
    Settle();
    // Counted after the badge has settled, so its own first read is not mistaken for one caused by
    // the reset.
    const size_t before = badgeReads();

    Tap("resetTasks");
    Settle();
    EXPECT_THAT(Listed(window), SizeIs(3));
    EXPECT_EQ(badgeReads(), before + 1) << "the new set makes the badge read again";

    Tap("resetTasks");
    Settle();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_TRUE(window.ActiveSelf());
    // The refusal leaves the window open, but the former three tasks must not stay on show.
    EXPECT_THAT(Listed(window), IsEmpty());
}

TEST_F(ProfileTasksWindows, AFreshSetOvertakesALoadOnItsWayAndAClosedWindowDrawsNothing)
{
    // Keeps the opening load on its way, so the tasks from the reset arrive before it.
    link->HoldNext("GetTasksForProfile");
    const engine::Object window = Open();
    Tap("resetTasks");
    Settle();
    const auto& list = *window.Find("list").GetComponent<TasksScroller>();
    // Joins each id with its progress, so that an older copy of the same tasks would be noticed
    // too.
    const auto ids = [&] {
        std::vector<std::string> kept;
        for (const VornProfileTask& task : list.Items())
            kept.push_back(task.ID + " " + std::to_string(task.CurrentStep()));
        return kept;
    };
    const std::vector<std::string> fresh = ids();
    ASSERT_THAT(Listed(window), SizeIs(3));
    ReleaseReplies();
    Settle();
    EXPECT_EQ(ids(), fresh) << "the older load must not replace the fresh set";

    TapKey("Escape");
    RunFrames();
    link->HoldNext("GetTasksForProfile");
    UIView::ShowWindow(templates.ProfileTasksWindow);
    Settle();
    // Closes the window while its load is still held. The reply released next finds it closed, and
    // must neither open it nor fill its rows.
    TapKey("Escape");
    ReleaseReplies();
    Settle();
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_THAT(Listed(window), IsEmpty());
}

TEST_F(ProfileTasksWindows, ARowsAnswerIsKeptByTheListAndARecycledRowLooksNew)
{
    const engine::Object window = Open();
    const auto& list = *window.Find("list").GetComponent<TasksScroller>();
    const std::string first = Listed(window).front();
    // Looks the task up afresh on each call, so it gives the list's present copy and not what the
    // row drew. The id has to be in the list, as the result of the search is read without a check.
    const auto kept = [&](const std::string& id) {
        return *std::ranges::find(list.Items(), id, &VornTask::ID);
    };
    const int before = kept(first).CurrentStep();
    Tap(first + " > addPointBt");
    Settle();
    EXPECT_EQ(kept(first).CurrentStep(), before + 1) << "the list must keep the server's copy";

    const auto row = engine::Template::Load(templates.TaskSlot);
    const std::vector<VornProfileTask> shown = list.Items();
    for (const VornProfileTask& a : shown) {
        for (const VornProfileTask& b : shown) {
            // Compares every task with every other in both orders, six pairs for three tasks,
            // because something left behind by one may not show the other way round.
            if (a.ID == b.ID) continue;
            EXPECT_THAT(support::RecycledRowFaults(*this, row, a, b), IsEmpty()) << a.ID;
        }
    }
}

TEST_F(ProfileTasksWindows, TasksThatCannotBeReadCloseTheWindowAfterTheError)
{
    // Has to be set before Open, which sends the request. The error is shown and the window then
    // closes itself.
    link->FailNext("GetTasksForProfile");
    const engine::Object window = Open();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_FALSE(window.ActiveSelf());
}

}  // namespace
}  // namespace vorn
