/*
 * Turns each achievement operation into one Azure function call: a method packs its arguments into
 * the request and hands both callbacks to Execute unchanged. Nothing is checked, stored or
 * interpreted here, so validating the input and acting on the reply are left to the caller.
 */
#include "vorn/progression/achievements/fab_achievements.h"

namespace vorn {

void FabAchievements::GetProfileAchievements(const std::string& profileID, TasksState state,
                                             Completion<FunctionTasksResult<VornTask>> onReply,
                                             OnFailed onFailed)
{
    // The inner braces build the part of the request that names the profile, and the state filter
    // follows it.
    Execute(AzureFunctions::GetProfileAchievementsMethod, {{profileID}, state}, onReply, onFailed);
}

void FabAchievements::ModifyAchievementPoint(const std::string& profileID,
                                             const std::string& achievementID, int points,
                                             ModifyMethod method,
                                             Completion<FunctionModifyTaskResult<VornTask>> onReply,
                                             OnFailed onFailed)
{
    // One function serves each ModifyMethod: the method travels in the request beside the points,
    // so no branch is needed here.
    Execute(AzureFunctions::AddAchievementPointsMethod,
            {{profileID}, achievementID, points, method}, onReply, onFailed);
}

void FabAchievements::PickupReward(const std::string& profileID, const std::string& achievementID,
                                   Completion<FunctionModifyTaskResult<VornTask>> onReply,
                                   OnFailed onFailed)
{
    Execute(AzureFunctions::PickupAchievementRewardMethod, {{profileID}, achievementID}, onReply,
            onFailed);
}

void FabAchievements::ResetAchievement(const std::string& profileID,
                                       const std::string& achievementID,
                                       Completion<FunctionModifyTaskResult<VornTask>> onReply,
                                       OnFailed onFailed)
{
    Execute(AzureFunctions::ResetAchievementMethod, {{profileID}, achievementID}, onReply,
            onFailed);
}

void FabAchievements::GetAchievementsBadge(const std::string& profileID,
                                           Completion<FunctionBadgeResult> onReply,
                                           OnFailed onFailed)
{
    // The request holds nothing but the profile, so a single pair of braces is enough.
    Execute(AzureFunctions::GetAchievementsBadgeMethod, {profileID}, onReply, onFailed);
}

}  // namespace vorn
