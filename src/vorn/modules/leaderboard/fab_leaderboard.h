/*
 * Declares the backend calls for player boards, clan boards and the statistics behind them, once
 * as an interface and once as the class that implements it. The module fills in missing
 * constraints, picks the profile or clan id and hands over the public request; the implementation
 * turns that into the backend's record. Replies come back as Function... records in onReply, and
 * failures go to onFailed. The requests are taken by const reference, so nothing the caller passes
 * is changed at this level.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/leaderboard/functions.h"
#include "vorn/core/records/leaderboard/results.h"

namespace vorn {

/// The backend calls of the leaderboard module.
class IFabLeaderboard {
public:
    // Of the three player boards, only this one uses the request's StartPosition. The profile id
    // still matters, because the reply has an entry for that player besides the list.
    virtual void GetLeaderboard(const std::string& profileID,
                                const VornGetLeaderboardRequest& request,
                                Completion<FunctionGetLeaderboardResult> onReply,
                                OnFailed onFailed) = 0;
    // Takes the same request type as GetLeaderboard but sends 0 as the start, whatever
    // StartPosition holds. MaxCount, Version and the constraints are still used.
    virtual void GetLeaderboardAroundProfile(const std::string& profileID,
                                             const VornGetLeaderboardRequest& request,
                                             Completion<FunctionGetLeaderboardResult> onReply,
                                             OnFailed onFailed) = 0;
    // Also sends 0 as the start, so it cannot be read page by page through StartPosition.
    virtual void GetFriendsLeaderboard(const std::string& profileID,
                                       const VornGetLeaderboardRequest& request,
                                       Completion<FunctionGetLeaderboardResult> onReply,
                                       OnFailed onFailed) = 0;
    // The reply repeats the profile id and the statistic's name and adds its value and position,
    // so the caller can show the new standing without reading the board again.
    virtual void UpdateStatisticPoint(const std::string& profileID, const std::string& name,
                                      int value, Completion<FunctionUpdateStatisticResult> onReply,
                                      OnFailed onFailed) = 0;
    // Has the same parameters and reply type as UpdateStatisticPoint; be sure which of the two is
    // meant, as the compiler accepts either.
    virtual void AddStatisticPoint(const std::string& profileID, const std::string& name, int value,
                                   Completion<FunctionUpdateStatisticResult> onReply,
                                   OnFailed onFailed) = 0;
    // The only call here without a reply of its own: success is the whole answer, and any board on
    // show has to be loaded again to see the effect.
    virtual void ResetProfileLeaderboards(const std::string& profileID,
                                          Completion<FunctionEmptyResult> onReply,
                                          OnFailed onFailed) = 0;
    // Needs both ids: the player who makes the change and the clan whose statistic it is. The
    // reply names only the clan.
    virtual void AddClanStatisticPoint(const std::string& profileID, const std::string& clanID,
                                       const std::string& name, int value,
                                       Completion<FunctionUpdateClanStatisticResult> onReply,
                                       OnFailed onFailed) = 0;
    virtual void UpdateClanStatisticPoint(const std::string& profileID, const std::string& clanID,
                                          const std::string& name, int value,
                                          Completion<FunctionUpdateClanStatisticResult> onReply,
                                          OnFailed onFailed) = 0;
    // Takes the clan's id where the player boards take the profile's. It decides which clan the
    // reply's ClanEntry describes.
    virtual void GetClanLeaderboard(const std::string& clanID,
                                    const VornGetClanLeaderboardRequest& request,
                                    Completion<FunctionGetClanLeaderboardResult> onReply,
                                    OnFailed onFailed) = 0;
    // Unlike the board around a player, this one passes StartPosition on to the backend.
    virtual void GetLeaderboardAroundClan(const std::string& clanID,
                                          const VornGetClanLeaderboardRequest& request,
                                          Completion<FunctionGetClanLeaderboardResult> onReply,
                                          OnFailed onFailed) = 0;

protected:
    // Protected, so the interface can be used but not deleted through; whoever holds an
    // IFabLeaderboard pointer only borrows it.
    ~IFabLeaderboard() = default;
};

// Adds no data to FabExecuter, whose Get hands out the instance that the module uses. A new
// backend call needs a declaration in the interface and an override here, or the module cannot
// reach it through its pointer.
class FabLeaderboard : public FabExecuter, public IFabLeaderboard {
public:
    void GetLeaderboard(const std::string& profileID, const VornGetLeaderboardRequest& request,
                        Completion<FunctionGetLeaderboardResult> onReply,
                        OnFailed onFailed) override;
    void GetLeaderboardAroundProfile(const std::string& profileID,
                                     const VornGetLeaderboardRequest& request,
                                     Completion<FunctionGetLeaderboardResult> onReply,
                                     OnFailed onFailed) override;
    void GetFriendsLeaderboard(const std::string& profileID,
                               const VornGetLeaderboardRequest& request,
                               Completion<FunctionGetLeaderboardResult> onReply,
                               OnFailed onFailed) override;
    void UpdateStatisticPoint(const std::string& profileID, const std::string& name, int value,
                              Completion<FunctionUpdateStatisticResult> onReply,
                              OnFailed onFailed) override;
    void AddStatisticPoint(const std::string& profileID, const std::string& name, int value,
                           Completion<FunctionUpdateStatisticResult> onReply,
                           OnFailed onFailed) override;
    void ResetProfileLeaderboards(const std::string& profileID,
                                  Completion<FunctionEmptyResult> onReply,
                                  OnFailed onFailed) override;
    void AddClanStatisticPoint(const std::string& profileID, const std::string& clanID,
                               const std::string& name, int value,
                               Completion<FunctionUpdateClanStatisticResult> onReply,
                               OnFailed onFailed) override;
    void UpdateClanStatisticPoint(const std::string& profileID, const std::string& clanID,
                                  const std::string& name, int value,
                                  Completion<FunctionUpdateClanStatisticResult> onReply,
                                  OnFailed onFailed) override;
    void GetClanLeaderboard(const std::string& clanID, const VornGetClanLeaderboardRequest& request,
                            Completion<FunctionGetClanLeaderboardResult> onReply,
                            OnFailed onFailed) override;
    void GetLeaderboardAroundClan(const std::string& clanID,
                                  const VornGetClanLeaderboardRequest& request,
                                  Completion<FunctionGetClanLeaderboardResult> onReply,
                                  OnFailed onFailed) override;
};

}  // namespace vorn
