/*
 * Declares the boundary between the achievements module and the backend: an abstract interface
 * that the module holds by pointer, and the implementation that sends the calls through
 * FabExecuter. The operations name the profile explicitly and return nothing; the outcome comes
 * through one callback for the reply and another for a failure.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/achievements/functions.h"

namespace vorn {

/// The backend calls of the achievements module.
class IFabAchievements {
public:
    virtual void GetProfileAchievements(const std::string& profileID, TasksState state,
                                        Completion<FunctionTasksResult<VornTask>> onReply,
                                        OnFailed onFailed) = 0;
    // `method` tells the backend how to apply `points`, so the different ways to change progress
    // need no separate calls.
    virtual void ModifyAchievementPoint(const std::string& profileID,
                                        const std::string& achievementID, int points,
                                        ModifyMethod method,
                                        Completion<FunctionModifyTaskResult<VornTask>> onReply,
                                        OnFailed onFailed) = 0;
    // The reply has the same type as that of a points change, so it carries the task together with
    // the granted reward.
    virtual void PickupReward(const std::string& profileID, const std::string& achievementID,
                              Completion<FunctionModifyTaskResult<VornTask>> onReply,
                              OnFailed onFailed) = 0;
    virtual void ResetAchievement(const std::string& profileID, const std::string& achievementID,
                                  Completion<FunctionModifyTaskResult<VornTask>> onReply,
                                  OnFailed onFailed) = 0;
    virtual void GetAchievementsBadge(const std::string& profileID,
                                      Completion<FunctionBadgeResult> onReply,
                                      OnFailed onFailed) = 0;

protected:
    // Protected and not virtual: an implementation cannot be deleted through this interface, so a
    // holder of the pointer does not own it.
    ~IFabAchievements() = default;
};

// Execute comes from FabExecuter and the signatures from the interface, so a new backend call has
// to be declared in both classes here.
class FabAchievements : public FabExecuter, public IFabAchievements {
public:
    void GetProfileAchievements(const std::string& profileID, TasksState state,
                                Completion<FunctionTasksResult<VornTask>> onReply,
                                OnFailed onFailed) override;
    void ModifyAchievementPoint(const std::string& profileID, const std::string& achievementID,
                                int points, ModifyMethod method,
                                Completion<FunctionModifyTaskResult<VornTask>> onReply,
                                OnFailed onFailed) override;
    void PickupReward(const std::string& profileID, const std::string& achievementID,
                      Completion<FunctionModifyTaskResult<VornTask>> onReply,
                      OnFailed onFailed) override;
    void ResetAchievement(const std::string& profileID, const std::string& achievementID,
                          Completion<FunctionModifyTaskResult<VornTask>> onReply,
                          OnFailed onFailed) override;
    void GetAchievementsBadge(const std::string& profileID, Completion<FunctionBadgeResult> onReply,
                              OnFailed onFailed) override;
};

}  // namespace vorn
