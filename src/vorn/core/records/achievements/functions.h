#pragma once

#include <string>
#include <tuple>

#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/records/tasks/task_replies.h"

namespace vorn {

/// Parameter of "GetProfileAchievements".
struct FunctionGetAchievementsRequest : FunctionBaseRequest {
    TasksState State = TasksState::ALL;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, State)
};

/// Parameter of "AddAchievementPoints".
struct FunctionModifyAchievementPointsRequest : FunctionBaseRequest {
    std::string AchievementID;
    int Points = 0;
    ModifyMethod Method = ModifyMethod::ADD;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, AchievementID, Points, Method)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionGetAchievementsRequest, FunctionTasksResult<VornTask>>
    GetProfileAchievementsMethod{"GetProfileAchievements"};
inline constexpr CloudFunction<FunctionModifyAchievementPointsRequest,
                               FunctionModifyTaskResult<VornTask>>
    AddAchievementPointsMethod{"AddAchievementPoints"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionModifyTaskResult<VornTask>>
    PickupAchievementRewardMethod{"PickupAchievementReward"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionModifyTaskResult<VornTask>>
    ResetAchievementMethod{"ResetAchievement"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionBadgeResult> GetAchievementsBadgeMethod{
    "GetAchievementsBadge"};

inline constexpr std::tuple kAchievementsFunctions{
    GetProfileAchievementsMethod, AddAchievementPointsMethod, PickupAchievementRewardMethod,
    ResetAchievementMethod, GetAchievementsBadgeMethod};

}  // namespace AzureFunctions

}  // namespace vorn
