/*
 * Sends achievement requests for the signed-in player and passes the replies on as results,
 * rewards and events. Three table queries share one method that differs only in the state asked
 * for, and three point changes share another. Nothing is cached here, so each call goes to
 * fabAchievements with the ID the profile module holds at that moment. Init must come first, as it
 * sets both pointers.
 */
#include "vorn/progression/achievements/achievements_module.h"

#include "vorn/economy/reward_post_step.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/progression/achievements/fab_achievements.h"

namespace vorn {

void VornAchievementsModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabAchievements = &FabExecuter::Get<FabAchievements>();
}

void VornAchievementsModule::GetAchievementsTable(Completion<VornGetAchievementsTableResult> done)
{
    InternalGetAchievements(TasksState::ALL, done);
}

void VornAchievementsModule::GetActiveAchievementsTable(
    Completion<VornGetAchievementsTableResult> done)
{
    InternalGetAchievements(TasksState::ACTIVE, done);
}

void VornAchievementsModule::GetCompletedAchievementsTable(
    Completion<VornGetAchievementsTableResult> done)
{
    InternalGetAchievements(TasksState::COMPLETED, done);
}

void VornAchievementsModule::InternalGetAchievements(
    TasksState state, Completion<VornGetAchievementsTableResult> done)
{
    const auto onReply = [done](const FunctionTasksResult<VornTask>& reply) {
        // The reply is const, so its tasks are copied once into the table, which is then moved
        // into the result.
        AchievementsData table;
        table.Tasks = reply.Tasks;
        Succeed(done, {.AchievementsData = std::move(table)});
    };
    fabAchievements->GetProfileAchievements(profile->ProfileID(), state, onReply, FailWith(done));
}

void VornAchievementsModule::AddAchievementPoint(const std::string& achievementID,
                                                 Completion<VornModifyAchievementPointResult> done)
{
    // The short form counts as one point added, the same as passing 1 to the overload below.
    InternalModifyPoints(achievementID, 1, ModifyMethod::ADD, done);
}

void VornAchievementsModule::AddAchievementPoint(const std::string& achievementID, int points,
                                                 Completion<VornModifyAchievementPointResult> done)
{
    InternalModifyPoints(achievementID, points, ModifyMethod::ADD, done);
}

void VornAchievementsModule::UpdateAchievementPoint(
    const std::string& achievementID, int points, Completion<VornModifyAchievementPointResult> done)
{
    // Differs from adding only in the method sent along; the arithmetic is left to the receiver of
    // the request.
    InternalModifyPoints(achievementID, points, ModifyMethod::UPDATE, done);
}

void VornAchievementsModule::InternalModifyPoints(const std::string& achievementID, int points,
                                                  ModifyMethod method,
                                                  Completion<VornModifyAchievementPointResult> done)
{
    // ProfileID returns a reference, but this capture makes a string of its own, so asker still
    // names the player who earned the points after a sign-out.
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyTaskResult<VornTask>& reply) {
        // Receives asker and runs ahead of the check below. Here the reward event is to come
        // before the items, while picking up a reward asks for the opposite order.
        RunRewardPostStep(asker, reply.RewardResult, OnProfileRewarded,
                          RewardEventOrder::BeforeItems);
        // Checked after the reward step, so a change of player during that step is noticed too.
        // Only these events depend on it; done is answered in any case.
        if (profile->IsOwn(asker)) {
            // One reply may raise both events, the one for the whole achievement first. Reaching a
            // tier without finishing the achievement raises just the second.
            if (reply.CompleteTask) OnCompleteAchievement(reply.Task);
            if (reply.CompleteTier) OnCompleteAchievementTier(reply.Task);
        }
        Succeed(done, {.Achievement = reply.Task,
                       .CompleteAchievement = reply.CompleteTask,
                       .CompleteTier = reply.CompleteTier,
                       .ReceivedReward = reply.RewardResult});
    };
    fabAchievements->ModifyAchievementPoint(profile->ProfileID(), achievementID, points, method,
                                            {this, onReply}, FailWith(done));
}

void VornAchievementsModule::PickupAchievementReward(
    const std::string& achievementID, Completion<VornPickupAchievementRewardResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionModifyTaskResult<VornTask>& reply) {
        // The completion events are not raised here; they belong to the point change that
        // completed the achievement.
        RunRewardPostStep(asker, reply.RewardResult, OnProfileRewarded,
                          RewardEventOrder::AfterItems);
        Succeed(done, {.Achievement = reply.Task, .ReceivedReward = reply.RewardResult});
    };
    fabAchievements->PickupReward(profile->ProfileID(), achievementID, {this, onReply},
                                  FailWith(done));
}

void VornAchievementsModule::ResetAchievement(const std::string& achievementID,
                                              Completion<VornResetAchievementResult> done)
{
    // A reset reports the achievement as the reply describes it, with no reward step and no event.
    const auto onReply = [done](const FunctionModifyTaskResult<VornTask>& reply) {
        Succeed(done, {.Achievement = reply.Task});
    };
    fabAchievements->ResetAchievement(profile->ProfileID(), achievementID, onReply, FailWith(done));
}

void VornAchievementsModule::GetAchievementsBadge(Completion<VornBadgeResult> done)
{
    // The count is taken from the reply as it is, not worked out from a table loaded earlier.
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabAchievements->GetAchievementsBadge(profile->ProfileID(), onReply, FailWith(done));
}

}  // namespace vorn
