/*
 * Plays achievement calls against a test backend and checks their results, the requests sent and
 * the order in which events and callbacks arrive. The handlers added in SetUp and the callback
 * behind done write into one shared list, steps, so a single TakeSteps comparison shows both what
 * was raised and when. Inventory and currency are watched too, because a collected reward changes
 * them. Steps left by preparation have to be taken or cleared first, or they show up in the next
 * comparison.
 */
#include "support/backend_fixture.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/progression/achievements/achievements_module.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Achievements : public support::BackendTest {
protected:
    void SetUp() override
    {
        achievements.OnCompleteAchievement.Add(
            [&](const VornTask& task) { steps.push_back("complete " + task.ID); });
        achievements.OnCompleteAchievementTier.Add(
            [&](const VornTask& task) { steps.push_back("tier " + task.ID); });
        achievements.OnProfileRewarded.Add(Note("reward"));
        inventory.OnItemAdded.Add(Note("item"));
        inventory.OnLootboxAdded.Add(Note("box"));
        currency.OnCurrencyUpdated.Add([&](const VornCurrency& balance) {
            steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
        });
    }

    std::vector<std::string> Listed(TasksState state)
    {
        const auto table = [&](auto done) {
            if (state == TasksState::ALL) achievements.GetAchievementsTable(done);
            if (state == TasksState::ACTIVE) achievements.GetActiveAchievementsTable(done);
            if (state == TasksState::COMPLETED) achievements.GetCompletedAchievementsTable(done);
        };
        std::vector<std::string> ids;
        for (const VornTask& task :
             RESULT_OF(VornGetAchievementsTableResult, table(done)).AchievementsData.Tasks) {
            ids.push_back(task.ID);
        }
        // Drops the listing's own "done" along with whatever came before it, so a test takes the
        // steps it wants to check before it calls this.
        steps.clear();
        return ids;
    }

    int Badge()
    {
        return RESULT_OF(VornBadgeResult, achievements.GetAchievementsBadge(done)).Count;
    }

    IAchievements& achievements = VornModule::Get<VornAchievementsModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    // Runs while the fixture is constructed, before SetUp adds the handlers, so signing in ann
    // notes none of their events.
    const std::string ann = SignInAs("ann");
};

TEST_F(Achievements, EachTabAsksForItsOwnPartOfTheTable)
{
    const auto all = Listed(TasksState::ALL);
    EXPECT_EQ(all.size(), 8u);
    EXPECT_EQ(all.front(), "races_won");
    EXPECT_THAT(Listed(TasksState::ACTIVE), Not(Contains("online_win")));
    EXPECT_THAT(Listed(TasksState::COMPLETED), IsEmpty());
    // ElementsAre also fixes the number and order of requests: three listings make three calls,
    // none answered from an earlier one.
    EXPECT_THAT(link->Sent("GetProfileAchievements"),
                ElementsAre(HasSubstr(R"("State":"ALL")"), HasSubstr(R"("State":"ACTIVE")"),
                            HasSubstr(R"("State":"COMPLETED")")));
}

TEST_F(Achievements, PointsAnnounceWhatTheyCompletedBeforeTheCallback)
{
    const auto one = RESULT_OF(VornModifyAchievementPointResult,
                               achievements.AddAchievementPoint("nitro_used", done));
    EXPECT_EQ(one.Achievement.CurrentStep(), 1);
    EXPECT_FALSE(one.ReceivedReward);
    EXPECT_THAT(link->Sent("AddAchievementPoints").back(),
                AllOf(HasSubstr(R"("Points":1)"), HasSubstr(R"("Method":"ADD")")));

    SUCCEEDS(achievements.UpdateAchievementPoint("races_won", 10, done));
    EXPECT_THAT(link->Sent("AddAchievementPoints").back(), HasSubstr(R"("Method":"UPDATE")"));
    // The 1 point from before plus 49 makes 50, which completes nitro_used; it raises no tier
    // event.
    SUCCEEDS(achievements.AddAchievementPoint("nitro_used", 49, done));
    const auto last = RESULT_OF(VornModifyAchievementPointResult,
                                achievements.UpdateAchievementPoint("races_won", 5000, done));
    EXPECT_TRUE(last.CompleteAchievement && last.CompleteTier);
    // UPDATE sets the total instead of adding to it, and 5000 is cut to the last step, 1000.
    EXPECT_EQ(last.Achievement.CurrentStep(), 1000);
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "tier races_won", "done", "complete nitro_used",
                                         "done", "complete races_won", "tier races_won", "done"));
    EXPECT_EQ(Badge(), 2);
    // nitro_used was completed first but is listed second, so the order is not that of completion.
    EXPECT_THAT(Listed(TasksState::COMPLETED), ElementsAre("races_won", "nitro_used"));
}

TEST_F(Achievements, CollectingRefreshesTheCachesAndThenAnnouncesTheReward)
{
    SUCCEEDS(achievements.UpdateAchievementPoint("races_won", 50, done));
    TakeSteps();
    const auto collected = RESULT_OF(VornPickupAchievementRewardResult,
                                     achievements.PickupAchievementReward("races_won", done));
    // The result counts 1300 and not the level's 200; the balance goes from 1000 to 1000 + 1300 +
    // 200 = 2500.
    EXPECT_EQ(collected.ReceivedReward->OriginReward.BundledVirtualCurrencies.at("CR"), 1300u);
    EXPECT_FALSE(collected.Achievement.IsRewardAvailable());
    // The balance is read again after the callback: 1300 for the tiers, 200 for level 2.
    EXPECT_THAT(TakeSteps(), ElementsAre("box", "reward", "done", "2500 CR"));
    EXPECT_EQ(Badge(), 0);

    const auto reset =
        RESULT_OF(VornResetAchievementResult, achievements.ResetAchievement("races_won", done));
    EXPECT_EQ(reset.Achievement.CurrentStep(), 0);
    // The first "done" is left from Badge and the second is the reset's, which raises no noted
    // event.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done"));
}

TEST_F(Achievements, AFailedCallRaisesNothing)
{
    EXPECT_EQ(ERROR_OF(achievements.PickupAchievementReward("cars_bought", done)).VornCode,
              ErrorCode::TASK_NOT_COMPLETE);
    EXPECT_EQ(ERROR_OF(achievements.AddAchievementPoint("online_win", done)).VornCode,
              ErrorCode::TASKS_NOT_AVAILABLE);
    link->FailNext("AddAchievementPoints");
    // Fails on the link, not by a rule of the server; the callback still runs once, as for the two
    // refusals above.
    ERROR_OF(achievements.UpdateAchievementPoint("nitro_used", 50, done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done", "done"));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(Achievements, ARewardThatArrivesAfterSigningOutReachesOnlyItsCallback)
{
    SUCCEEDS(achievements.UpdateAchievementPoint("perfect_launches", 100, done));
    link->HoldNext("PickupAchievementReward");
    achievements.PickupAchievementReward("perfect_launches", Note("late"));
    // Lets the request go out while ann is signed in; its reply stays held until ReleaseReplies.
    Settle();
    const std::string bo = SignInAs("bo");
    TakeSteps();
    ReleaseReplies();
    EXPECT_THAT(TakeSteps(), ElementsAre("late"));
    // The reward was ann's, so it must not land in the cache that now serves bo.
    EXPECT_THAT(inventory.GetInventoryFromCache(nullptr).VornInstances, IsEmpty());
}

}  // namespace
}  // namespace vorn
