#pragma once

#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/achievements/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabAchievements;
class IProfile;

/// The signed-in player's achievements. The server decides progress, completion and rewards, and
/// nothing is cached: each call asks it. A reward that it grants updates the balances and the
/// inventory and is announced, and so are completions, unless the player has signed out since.
class IAchievements {
public:
    /// Points completed an achievement.
    base::Event<const VornTask&> OnCompleteAchievement;
    /// Points completed a tier of a tiered achievement.
    base::Event<const VornTask&> OnCompleteAchievementTier;
    /// A reward was granted, by points or by collecting it.
    base::Event<const GrantRewardResult&> OnProfileRewarded;

    virtual void GetAchievementsTable(Completion<VornGetAchievementsTableResult> done) = 0;
    /// Those that are open and not yet complete.
    virtual void GetActiveAchievementsTable(Completion<VornGetAchievementsTableResult> done) = 0;
    virtual void GetCompletedAchievementsTable(Completion<VornGetAchievementsTableResult> done) = 0;
    virtual void AddAchievementPoint(const std::string& achievementID,
                                     Completion<VornModifyAchievementPointResult> done) = 0;
    virtual void AddAchievementPoint(const std::string& achievementID, int points,
                                     Completion<VornModifyAchievementPointResult> done) = 0;
    /// Sets the progress, which never goes back.
    virtual void UpdateAchievementPoint(const std::string& achievementID, int points,
                                        Completion<VornModifyAchievementPointResult> done) = 0;
    virtual void PickupAchievementReward(const std::string& achievementID,
                                         Completion<VornPickupAchievementRewardResult> done) = 0;
    /// Starts the count again; what was paid is not paid again.
    virtual void ResetAchievement(const std::string& achievementID,
                                  Completion<VornResetAchievementResult> done) = 0;
    /// How many achievements have a reward to collect.
    virtual void GetAchievementsBadge(Completion<VornBadgeResult> done) = 0;

protected:
    ~IAchievements() = default;
};

class VornAchievementsModule : public VornModule, public IAchievements {
public:
    void GetAchievementsTable(Completion<VornGetAchievementsTableResult> done) override;
    void GetActiveAchievementsTable(Completion<VornGetAchievementsTableResult> done) override;
    void GetCompletedAchievementsTable(Completion<VornGetAchievementsTableResult> done) override;
    void AddAchievementPoint(const std::string& achievementID,
                             Completion<VornModifyAchievementPointResult> done) override;
    void AddAchievementPoint(const std::string& achievementID, int points,
                             Completion<VornModifyAchievementPointResult> done) override;
    void UpdateAchievementPoint(const std::string& achievementID, int points,
                                Completion<VornModifyAchievementPointResult> done) override;
    void PickupAchievementReward(const std::string& achievementID,
                                 Completion<VornPickupAchievementRewardResult> done) override;
    void ResetAchievement(const std::string& achievementID,
                          Completion<VornResetAchievementResult> done) override;
    void GetAchievementsBadge(Completion<VornBadgeResult> done) override;

private:
    void Init() override;
    void InternalGetAchievements(TasksState state, Completion<VornGetAchievementsTableResult> done);
    void InternalModifyPoints(const std::string& achievementID, int points, ModifyMethod method,
                              Completion<VornModifyAchievementPointResult> done);

    IFabAchievements* fabAchievements = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
