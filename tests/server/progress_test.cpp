/*
 * Plays achievements and profile tasks through a server as a signed-in player and checks the
 * replies, the refusals and what reaches the account. In both fixtures the helpers send their
 * requests through Ada(), so a test that edits the title has to do it before its first helper
 * call. Enough points complete an achievement's tier or a drawn task, the badge then counts a
 * waiting reward, and a separate pickup pays it out. The profile task tests also move the
 * fixture's clock, as draws and leftover rewards turn on the day.
 */
#include <climits>

#include "server/fixture.h"
#include "vorn/core/records/achievements/functions.h"
#include "vorn/core/records/notifications/functions.h"
#include "vorn/core/records/profile/functions.h"
#include "vorn/core/records/tasks/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;
using vorn::ModifyMethod;
using vorn::TasksState;

class Achievements : public ServerTest {
protected:
    vorn::FunctionModifyTaskResult<vorn::VornTask> Add(const std::string& id, int points,
                                                       ModifyMethod method = ModifyMethod::ADD)
    {
        return Ada().Do(functions::AddAchievementPointsMethod, {{}, id, points, method});
    }

    vorn::FunctionModifyTaskResult<vorn::VornTask> PickUp(const std::string& id)
    {
        return Ada().Do(functions::PickupAchievementRewardMethod, {{}, id});
    }

    // Counts the rewards that wait to be collected: 1 after a tier is completed, 0 again after its
    // pickup.
    int Badge() { return Ada().Do(functions::GetAchievementsBadgeMethod).Count; }

    std::vector<std::string> Listed(TasksState state)
    {
        return Each(Ada().Do(functions::GetProfileAchievementsMethod, {{}, state}).Tasks,
                    &vorn::VornTask::ID);
    }

    /// Signs in on first use, after the title was edited.
    ApiPlayer& Ada() { return player ? *player : player.emplace(SignIn("ada")); }

    // Empty until Ada() fills it. Nothing here resets it afterwards, so the reference that a test
    // keeps from Ada() stays valid and shares one session with the helpers.
    std::optional<ApiPlayer> player;
};
RUN_ON_EACH_DATABASE(Achievements);

TEST_P(Achievements, EachTierIsPaidOnceWhenCollected)
{
    ApiPlayer& ada = Ada();
    // 15 points complete a tier but not the whole task. The reply carries no reward: it is marked
    // as available and waits for PickUp.
    const auto first = Add("races_won", 15);
    EXPECT_EQ(std::tuple(first.CompleteTier, first.CompleteTask, first.Task.TierIndex()),
              std::tuple(true, false, 1));
    EXPECT_FALSE(first.RewardResult);
    EXPECT_TRUE(first.Task.IsRewardAvailable());
    EXPECT_EQ(Badge(), 1);

    const auto collected = PickUp("races_won");
    EXPECT_EQ(collected.RewardResult->GrantedCurrencies->at("CR"), 300u);
    EXPECT_FALSE(collected.Task.IsRewardAvailable());
    // The opening 1000 plus the 300 of this tier.
    EXPECT_EQ(Balance(ada), 1300);
    EXPECT_EQ(ada.Refused(functions::PickupAchievementRewardMethod, {{}, "races_won"}),
              ErrorCode::TASK_ALREADY_REWARDED);
    EXPECT_EQ(Badge(), 0);

    // 15 and 5 make 20, which completes no further tier.
    EXPECT_FALSE(Add("races_won", 5).CompleteTier);
    // The count stops at the task's last step, so INT_MAX comes back as 1000. The jump from 20
    // completes the tier and the task in one call.
    const auto last = Add("races_won", INT_MAX, ModifyMethod::UPDATE);
    EXPECT_EQ(std::tuple(last.CompleteTier, last.CompleteTask, last.Task.CurrentStep()),
              std::tuple(true, true, 1000));
    // A completed task takes no more points, even while its reward is still waiting.
    EXPECT_EQ(ada.Refused(functions::AddAchievementPointsMethod, {{}, "races_won", 1}),
              ErrorCode::TASK_ALREADY_COMPLETED);

    const auto rest = PickUp("races_won").RewardResult->OriginReward;
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(rest.BundledVirtualCurrencies,
              (base::OrderedMap<std::string, std::uint32_t>{{"CR", 1000}, {"GM", 60}}));
    EXPECT_THAT(rest.Lootboxes, ElementsAre("street_box", "pro_box"));
    EXPECT_EQ(rest.ExpirienceValue, 1550);
    // The 1550 of this pickup on top of 50 earned before it.
    EXPECT_EQ(ada.Do(functions::GetProfileExperienceMethod).CurrentExp, 1600);
    EXPECT_THAT(Owned(ada), Contains("racing_slicks"));
}

TEST_P(Achievements, AreListedByStateAndRefuseWhatDoesNotApply)
{
    ApiPlayer& ada = Ada();
    EXPECT_EQ(Listed(TasksState::ALL).size(), 8u);
    // The active list leaves out online_win, which the states read below report as not available
    // to this player of level 1.
    EXPECT_THAT(Listed(TasksState::ACTIVE), Not(Contains("online_win")));
    EXPECT_THAT(Listed(TasksState::COMPLETED), IsEmpty());

    // Completing the steps is enough to move a task from the active list to the completed one; its
    // reward is still uncollected here.
    Add("nitro_used", 50);
    EXPECT_THAT(Listed(TasksState::COMPLETED), ElementsAre("nitro_used"));
    EXPECT_THAT(Listed(TasksState::ACTIVE), Not(Contains("nitro_used")));

    const auto all = ada.Do(functions::GetProfileAchievementsMethod);
    EXPECT_EQ(all.EntityLevel, 1);
    EXPECT_FALSE(all.TasksStates.at("online_win").IsAvailable);
    // The first entry spells out its type so that one can be deduced for the list, and the braced
    // entries convert to it. Zero points are refused when adding, and so are negative ones when
    // updating.
    for (const auto& [request, code] :
         {std::pair{vorn::FunctionModifyAchievementPointsRequest{{}, "online_win", 1},
                    ErrorCode::TASKS_NOT_AVAILABLE},
          {{{}, "no_such", 1}, ErrorCode::TASK_ID_NOT_FOUND},
          {{{}, "races_won", 0}, ErrorCode::INVALID_INPUT},
          {{{}, "races_won", -5, ModifyMethod::UPDATE}, ErrorCode::INVALID_INPUT}}) {
        EXPECT_EQ(ada.Refused(functions::AddAchievementPointsMethod, request), code)
            << request.AchievementID;
    }
    EXPECT_EQ(ada.Refused(functions::PickupAchievementRewardMethod, {{}, "cars_bought"}),
              ErrorCode::TASK_NOT_COMPLETE);
    // Ada still has nitro_used to collect, but a badge belongs to one player, so bo sees none.
    EXPECT_EQ(SignIn("bo").Do(functions::GetAchievementsBadgeMethod).Count, 0);
}

TEST_P(Achievements, AResetStartsTheCountAgainButPaysNothingTwice)
{
    ApiPlayer& ada = Ada();
    Add("nitro_used", 50);
    // A reset is blocked while a reward waits, so the pickup has to come first.
    EXPECT_EQ(ada.Refused(functions::ResetAchievementMethod, {{}, "nitro_used"}),
              ErrorCode::ACTION_BLOCKED);
    PickUp("nitro_used");
    EXPECT_EQ(ada.Do(functions::ResetAchievementMethod, {{}, "nitro_used"}).Task.CurrentStep(), 0);

    // The second round completes the task again but offers no reward: the step count went back to
    // 0, while the fact that it was paid outlives the reset.
    const auto again = Add("nitro_used", 50);
    EXPECT_TRUE(again.CompleteTask);
    EXPECT_FALSE(again.Task.IsRewardAvailable());
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(ada.Refused(functions::PickupAchievementRewardMethod, {{}, "nitro_used"}),
              ErrorCode::TASK_ALREADY_REWARDED);
    EXPECT_EQ(Balance(ada), 1000 + 600 + 200);  // Paid once, with level 2.
}

TEST_P(Achievements, ATiersActionsRunWithItsReward)
{
    ApiPlayer& ada = Ada();
    Add("cars_bought", 25);
    // The points alone do not unlock the avatar. The tier's action runs with the pickup, after
    // which the same request is accepted.
    EXPECT_EQ(ada.Refused(functions::UpdateProfileAvatarIDMethod, {.ID = "dealer"}),
              ErrorCode::AVATAR_NOT_AVAILABLE);
    PickUp("cars_bought");
    ada.Do(functions::UpdateProfileAvatarIDMethod, {.ID = "dealer"});
}

TEST_P(Achievements, ATableThatPaysByItselfPaysWithThePoints)
{
    EditTitle("title/VornAchievements.json", "\"AutomaticReward\": false",
              "\"AutomaticReward\": true");
    ApiPlayer& ada = Ada();
    // With automatic payment the reply to the points already holds the reward. Nothing is left for
    // the badge to count, and a pickup is refused as a second payment.
    const auto done = Add("perfect_launches", 30);
    EXPECT_EQ(done.RewardResult->OriginReward.Lootboxes, std::vector<std::string>{"street_box"});
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(ada.Refused(functions::PickupAchievementRewardMethod, {{}, "perfect_launches"}),
              ErrorCode::TASK_ALREADY_REWARDED);
}

TEST_P(Achievements, AMistakeInTheTasksIsNamedAtStartUp)
{
    // Each row swaps one piece of a title file for a wrong one. The first row names the tuple type
    // that the braced rows convert to.
    for (const auto& [file, right, wrong] :
         {std::tuple{"title/VornAchievements.json", "\"StepsToComplete\": 50,",
                     "\"StepsToComplete\": 5,"},
          {"title/VornAchievements.json", "racing_slicks", "lost_slicks"},
          {"title/PTP_daily.json", "\"ID\": \"daily_shifts\"", "\"ID\": \"daily_wins\" "},
          {"title/PTP_weekly.json", "\"Steps\": 25", "\"Steps\": 0"},
          {"title/VornProfileTasks.json", "\"weekly\"", "\"../weekly\""}}) {
        // The last argument is the file's name without folder and extension, such as PTP_daily for
        // title/PTP_daily.json.
        ExpectRefusedAtStartUp(file, right, wrong, std::filesystem::path(file).stem().string());
    }
}

class ProfileTasks : public ServerTest {
protected:
    // Asking can change what is stored: the first request on a new day also sends uncollected
    // rewards to the inbox.
    std::vector<vorn::VornProfileTask> Tasks(const std::string& pool = "daily")
    {
        return Ada().Do(functions::GetTasksForProfileMethod, {.TasksPoolID = pool}).Tasks;
    }

    std::vector<std::string> TaskIDs() { return Each(Tasks(), &vorn::VornTask::ID); }

    /// Completes every drawn task.
    void CompleteAll()
    {
        // One request covers the whole draw, with INT_MAX for each task so that its number of
        // steps need not be known.
        vorn::FunctionModifyProfileMultiplyTasksPointsRequest request{.TasksPoolID = "daily"};
        for (const std::string& id : TaskIDs()) {
            request.ModifyPair[id] = INT_MAX;
        }
        Ada().Do(functions::AddProfileMuliplyTaskPointsMethod, request);
    }

    vorn::FunctionModifyTaskResult<vorn::VornProfileTask> PickUp(const std::string& id)
    {
        // Designated initializers have to follow the order of declaration: this request has TaskID
        // first, while the one that adds points begins with TasksPoolID.
        return Ada().Do(functions::PickupProfileTaskRewardMethod,
                        {.TaskID = id, .TasksPoolID = "daily"});
    }

    int Badge()
    {
        return Ada().Do(functions::GetProfileTasksBadgeMethod, {.TasksPoolID = "daily"}).Count;
    }

    /// Signs in on first use, after the title was edited.
    ApiPlayer& Ada() { return player ? *player : player.emplace(SignIn("ada")); }

    std::optional<ApiPlayer> player;
};
RUN_ON_EACH_DATABASE(ProfileTasks);

TEST_P(ProfileTasks, APlayerDrawsTasksOfTheirLevelForEachDay)
{
    ApiPlayer& ada = Ada();
    EXPECT_EQ(Badge(), 0);
    const auto today = ada.Do(functions::GetTasksForProfileMethod, {.TasksPoolID = "daily"});
    EXPECT_EQ(today.Tasks.size(), 3u);
    // The clock starts at noon on 2 June, so the daily tasks run out at the coming midnight and
    // not 24 hours after the draw.
    EXPECT_EQ(today.NextResetDate, base::DateTime::FromCalendar({2025, 6, 3}));
    // The plain Each reads one field from every task; testing::Each is the matcher that wants
    // every element to fit. It would also accept an empty list, hence the separate check of the
    // size.
    EXPECT_THAT(Each(today.Tasks, &vorn::VornTask::PoolID), testing::Each("daily"));
    // A second request on the same day gives the same tasks in the same order.
    EXPECT_EQ(TaskIDs(), Each(today.Tasks, &vorn::VornTask::ID));
    EXPECT_EQ(Tasks("weekly").size(), 2u);

    // One draw could leave a task out by luck. If three of eight were drawn evenly, a given task
    // would stay out of twelve draws with a chance of (5/8)^12, about 0.4%, so a wrong pick is
    // likely to show.
    for (int day = 0; day < 12; ++day) {
        clock.Advance(24h);
        const auto drawn = Tasks();
        EXPECT_EQ(drawn.size(), 3u);
        EXPECT_THAT(Each(drawn, &vorn::VornTask::ID), Not(Contains("daily_online")));
        EXPECT_THAT(Each(drawn, &vorn::VornTask::CurrentStep), testing::Each(0));
    }
    EXPECT_EQ(ada.Refused(functions::GetTasksForProfileMethod, {.TasksPoolID = "monthly"}),
              ErrorCode::TASKS_POOL_NOT_FOUND);
    // This request shows the whole pool of eight, not the three drawn from it.
    EXPECT_EQ(ada.Do(functions::GetProfileTasksPoolMethod, {.TasksPoolID = "daily"}).Tasks.size(),
              8u);
}

TEST_P(ProfileTasks, ADrawnTaskIsCompletedAndCollectedOnce)
{
    ApiPlayer& ada = Ada();
    // Copied, because the vector that Tasks() returns is gone at the end of this statement.
    const vorn::VornProfileTask task = Tasks().at(0);
    const auto done = ada.Do(functions::AddProfileTaskPointsMethod,
                             {.TasksPoolID = "daily", .TaskID = task.ID, .Points = INT_MAX});
    EXPECT_TRUE(done.CompleteTask);
    EXPECT_FALSE(done.RewardResult);
    EXPECT_EQ(Badge(), 1);

    const auto collected = PickUp(task.ID);
    EXPECT_TRUE(collected.RewardResult);
    EXPECT_TRUE(collected.Task.Rewarded());
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(ada.Refused(functions::PickupProfileTaskRewardMethod,
                          {.TaskID = task.ID, .TasksPoolID = "daily"}),
              ErrorCode::TASK_ALREADY_REWARDED);
    EXPECT_EQ(ada.Refused(functions::AddProfileTaskPointsMethod,
                          {.TasksPoolID = "daily", .TaskID = task.ID, .Points = 1}),
              ErrorCode::TASK_ALREADY_COMPLETED);
    // The second drawn task has no points yet, which gives a different refusal from a task that
    // was already paid.
    EXPECT_EQ(ada.Refused(functions::PickupProfileTaskRewardMethod,
                          {.TaskID = Tasks().at(1).ID, .TasksPoolID = "daily"}),
              ErrorCode::TASK_NOT_COMPLETE);
    // A task has to be drawn to take points; an ID outside the draw counts as not found.
    EXPECT_EQ(ada.Refused(functions::AddProfileTaskPointsMethod,
                          {.TasksPoolID = "daily", .TaskID = "daily_online", .Points = 1}),
              ErrorCode::TASK_ID_NOT_FOUND);
}

TEST_P(ProfileTasks, ARewardLeftBehindAtTheResetWaitsInTheInbox)
{
    ApiPlayer& ada = Ada();
    CompleteAll();
    // Leaves two of the three completed tasks uncollected when the day ends.
    PickUp(TaskIDs().at(0));
    clock.Advance(24h);
    // The badge no longer counts yesterday's tasks, but the inbox is still empty: the passing of
    // time and a look at the badge do not send the rewards.
    EXPECT_EQ(Badge(), 0);
    EXPECT_EQ(ada.Do(functions::GetNotificationBadgeMethod).Count, 0);

    // The first request of the new day sends the leftover rewards; the second shows that they are
    // not sent again.
    Tasks();
    Tasks();
    const auto inbox = ada.Do(functions::GetNotificationsMethod).Notifications;
    // The two leftover rewards share one message. ASSERT ends the test if there is none, since the
    // next lines read the first entry.
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox.at(0).Title, "Rewards you left behind");
    EXPECT_FALSE(inbox.at(0).Reward.value().IsEmpty());
}

TEST_P(ProfileTasks, OneCallReportsManyTasksAndPassesOverTheRest)
{
    ApiPlayer& ada = Ada();
    const std::vector<std::string> drawn = TaskIDs();
    // daily_online is not in the draw. Among many tasks it is passed over, where a request for
    // that task by itself is refused.
    vorn::FunctionModifyProfileMultiplyTasksPointsRequest request{
        .TasksPoolID = "daily", .ModifyPair = {{drawn[0], 1}, {"daily_online", 1}, {drawn[1], 1}}};
    const auto changed = ada.Do(functions::AddProfileMuliplyTaskPointsMethod, request);
    EXPECT_THAT(Each(changed.TasksResults, [](const auto& entry) { return entry.first; }),
                ElementsAre(drawn[0], drawn[1]));
    EXPECT_EQ(changed.TasksResults.at(drawn[1]).Task.CurrentStep(), 1);

    // Zero points refuse the whole call, unlike an unknown ID. The 5 for drawn[2] would be valid
    // on its own but is not stored, so the steps stay at 1, 1 and 0.
    request.ModifyPair = {{drawn[2], 5}, {drawn[0], 0}};
    EXPECT_EQ(ada.Refused(functions::AddProfileMuliplyTaskPointsMethod, request),
              ErrorCode::INVALID_INPUT);
    EXPECT_THAT(Each(Tasks(), &vorn::VornTask::CurrentStep), ElementsAre(1, 1, 0));
}

TEST_P(ProfileTasks, NewTasksAreDrawnOnceADayAndNotOverAWaitingReward)
{
    ApiPlayer& ada = Ada();
    CompleteAll();
    EXPECT_EQ(Badge(), 3);
    // A new draw would replace tasks whose rewards still wait, so it is blocked until the three
    // are collected.
    EXPECT_EQ(ada.Refused(functions::ResetProfileTasksMethod, {.TasksPoolID = "daily"}),
              ErrorCode::ACTION_BLOCKED);
    const std::vector<std::string> before = TaskIDs();
    for (const std::string& id : before) {
        PickUp(id);
    }

    const auto redrawn = ada.Do(functions::ResetProfileTasksMethod, {.TasksPoolID = "daily"});
    EXPECT_EQ(redrawn.Tasks.size(), 3u);
    for (const auto& task : redrawn.Tasks) {
        // None of the old three may come back, which leaves at most five of the pool's eight to
        // draw from.
        EXPECT_THAT(before, Not(Contains(task.ID)));
        EXPECT_FALSE(task.IsComplete());
    }
    EXPECT_EQ(TaskIDs(), Each(redrawn.Tasks, &vorn::VornTask::ID));
    // No reward waits now, so this refusal comes from the redraw already used today.
    EXPECT_EQ(ada.Refused(functions::ResetProfileTasksMethod, {.TasksPoolID = "daily"}),
              ErrorCode::ACTION_BLOCKED);

    // The new day begins at NextResetDate itself, so a redraw is open again at exactly that
    // moment.
    clock.Set(*redrawn.NextResetDate);
    ada.Do(functions::ResetProfileTasksMethod, {.TasksPoolID = "daily"});
}

}  // namespace
}  // namespace server
