/*
 * Checks profile tasks: drawing them from a pool, adding points, collecting rewards and drawing
 * anew. The tests do not name the tasks they get, so they take IDs from the draw and build the
 * expected steps from the results. Daily tasks hold their reward until it is picked up, while
 * weekly ones pay in the call that completes them, and the order of events differs between the
 * two. Balances are noted after the callback, so comparisons cut them off or check them apart.
 */
#include <climits>

#include "support/backend_fixture.h"
#include "vorn/core/text/date_utils.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/progression/profile_tasks/profile_tasks_module.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProfileTasks : public support::BackendTest {
protected:
    void SetUp() override
    {
        tasks.OnCompleteTask.Add(
            [&](const VornTask& task) { steps.push_back("complete " + task.ID); });
        tasks.OnCompleteTaskTier.Add(
            [&](const VornTask& task) { steps.push_back("tier " + task.ID); });
        tasks.OnRewardGranted.Add(Note("reward"));
        tasks.OnTasksReseted.Add([&](const std::vector<VornTask>& drawn) {
            steps.push_back(fmt::format("{} new", drawn.size()));
        });
        inventory.OnItemAdded.Add(Note("item"));
        // Lootboxes are noted with the same word as items, so that the number of "item" steps can
        // be compared with the size of GrantedInstances.
        inventory.OnLootboxAdded.Add(Note("item"));
        // Notes no amount, since what is paid depends on the tasks drawn.
        currency.OnCurrencyUpdated.Add(Note("balance"));
    }

    std::vector<VornProfileTask> Drawn(const std::string& pool)
    {
        const auto drawn =
            RESULT_OF(VornGetTasksForProfileResult, tasks.GetTasksForProfile(pool, done)).Tasks;
        steps.clear();
        return drawn;
    }

    /// The steps up to the callback's.
    std::vector<std::string> StepsToTheCallback()
    {
        std::vector<std::string> taken = TakeSteps();
        // Cuts behind the first "done", which has to be in the list: "item", "reward", "done",
        // "balance" becomes the first three.
        taken.erase(std::ranges::find(taken, "done") + 1, taken.end());
        return taken;
    }

    IProfileTasks& tasks = VornModule::Get<VornProfileTasksModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    const std::string ann = SignInAs("ann");
};

TEST_F(ProfileTasks, TheTasksOfTheDayComeWithTheirPoolAndResetDate)
{
    const auto today =
        RESULT_OF(VornGetTasksForProfileResult, tasks.GetTasksForProfile("daily", done));
    EXPECT_EQ(today.Tasks.size(), 3u);
    // The reset lies after now and at most one day ahead.
    EXPECT_GT(today.ResetDate.value(), base::UtcNow());
    EXPECT_LE(today.ResetDate.value(), base::UtcNow() + std::chrono::days(1));
    for (const VornProfileTask& task : today.Tasks) {
        EXPECT_EQ(task.PoolID, "daily");
    }
    EXPECT_THAT(link->Sent("GetTasksForProfile").at(0),
                AllOf(HasSubstr(R"("TasksPoolID":"daily")"),
                      HasSubstr(fmt::format(R"("TimeZone":{})", DateUtils::GetZoneOffset()))));
    // The pool holds 8 tasks, of which the day's draw above gave 3.
    EXPECT_EQ(RESULT_OF(VornGetTasksFromPoolResult, tasks.GetAllTasksFromPool("daily", done))
                  .Tasks.size(),
              8u);
    EXPECT_EQ(ERROR_OF(tasks.GetTasksForProfile("monthly", done)).VornCode,
              ErrorCode::TASKS_POOL_NOT_FOUND);
}

TEST_F(ProfileTasks, ARowsPointGoesToItsTasksPoolAndTheRewardWaitsToBeCollected)
{
    const VornProfileTask task = Drawn("daily").at(0);
    // Takes the whole task and sends its PoolID and ID, so the caller does not name the pool.
    SUCCEEDS(tasks.AddTaskPoints(task, 1, done));
    EXPECT_THAT(link->Sent("AddProfileTaskPoints").back(),
                AllOf(HasSubstr(R"("TasksPoolID":"daily")"), HasSubstr(R"("Points":1)"),
                      HasSubstr(R"("Method":"ADD")"), HasSubstr(task.ID)));
    TakeSteps();
    // INT_MAX stands for enough points whichever task was drawn. The underscore keeps the result
    // apart from the callback done.
    const auto done_ =
        RESULT_OF(VornModifyProfileTaskPointsResult, tasks.UpdateTaskPoint(task, INT_MAX, done));
    EXPECT_THAT(link->Sent("AddProfileTaskPoints").back(), HasSubstr(R"("Method":"UPDATE")"));
    EXPECT_TRUE(done_.CompleteTask);
    EXPECT_FALSE(done_.ReceivedReward);
    EXPECT_THAT(StepsToTheCallback(), Contains("complete " + task.ID));
    // One reward is waiting; after the pickup the same call gives 0.
    EXPECT_EQ(RESULT_OF(VornBadgeResult, tasks.GetTasksBadge("daily", done)).Count, 1);
    TakeSteps();

    const auto collected = RESULT_OF(VornModifyProfileTaskPointsResult,
                                     tasks.PickupTaskReward(task.PoolID, task.ID, done));
    EXPECT_TRUE(collected.Task.Rewarded());
    // Both flags describe what this call did, so they are false although the task is complete.
    EXPECT_FALSE(collected.CompleteTask || collected.CompleteTier);
    // With two granted instances the list becomes "item", "item", "reward", "done": a pickup fills
    // the inventory before it raises its event.
    std::vector<std::string> expected(collected.ReceivedReward.value().GrantedInstances.size(),
                                      "item");
    expected.insert(expected.end(), {"reward", "done"});
    EXPECT_EQ(StepsToTheCallback(), expected);
    EXPECT_EQ(RESULT_OF(VornBadgeResult, tasks.GetTasksBadge("daily", done)).Count, 0);
}

TEST_F(ProfileTasks, WeeklyTasksPayWithThePointsThatCompleteThemOneAfterAnother)
{
    // An ID outside the pool is left out of the results and does not fail the call, so three
    // entries give two results.
    ModifyPair points{{"no_such", 1}};
    for (const VornProfileTask& task : Drawn("weekly")) {
        points[task.ID] = INT_MAX;
    }
    const auto changed = RESULT_OF(VornModifyProfileMultiplyTaskResult,
                                   tasks.AddMultiplicityTasksPoint("weekly", points, done));
    ASSERT_EQ(changed.TasksResults.size(), 2u);
    std::vector<std::string> expected;
    for (const auto& [id, result] : changed.TasksResults) {
        EXPECT_TRUE(result.IsSuccess && result.CompleteTask) << id;
        // Here the reward event comes before its items and the completion last, the whole group
        // for one task before the next. A task that grants two instances gives "reward", "item",
        // "item", "complete" and its ID.
        expected.push_back("reward");
        expected.resize(expected.size() + result.ReceivedReward.value().GrantedInstances.size(),
                        "item");
        expected.push_back("complete " + id);
    }
    expected.push_back("done");
    const auto taken = TakeSteps();
    // Splits the steps at the callback's "done": the part up to it must match exactly, and what
    // follows may only be balances.
    EXPECT_EQ(std::vector(taken.begin(), taken.begin() + std::ssize(expected)), expected);
    EXPECT_THAT(std::vector(taken.begin() + std::ssize(expected), taken.end()),
                testing::Each("balance"));

    const auto nothing = RESULT_OF(VornModifyProfileMultiplyTaskResult,
                                   tasks.UpdateMultiplicityTasksPoint("weekly", points, done));
    // The tasks are already complete, so the same points change nothing: the call succeeds with no
    // results and raises no events.
    EXPECT_THAT(nothing.TasksResults, IsEmpty());
    EXPECT_THAT(link->Sent("AddProfileMuliplyTaskPoints").back(),
                HasSubstr(R"("Method":"UPDATE")"));
    EXPECT_THAT(TakeSteps(), ElementsAre("done"));
}

TEST_F(ProfileTasks, NewTasksAreAnnouncedOnceAndARefusedDrawRaisesNothing)
{
    const auto redrawn =
        RESULT_OF(VornGetTasksForProfileResult, tasks.ResetAndGetNewTasks("daily", done));
    EXPECT_EQ(redrawn.Tasks.size(), 3u);
    EXPECT_TRUE(redrawn.ResetDate);
    // The event carries the new draw and is raised once for all three tasks, before the callback.
    EXPECT_THAT(TakeSteps(), ElementsAre("3 new", "done"));
    // A second redraw right after the first is blocked, and the refusal leaves only the callback's
    // step.
    EXPECT_EQ(ERROR_OF(tasks.ResetAndGetNewTasks("daily", done)).VornCode,
              ErrorCode::ACTION_BLOCKED);
    EXPECT_THAT(TakeSteps(), ElementsAre("done"));
}

}  // namespace
}  // namespace vorn
