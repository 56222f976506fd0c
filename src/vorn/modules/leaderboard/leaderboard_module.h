#pragma once

#include <string>

#include "vorn/core/completion.h"
#include "vorn/core/records/leaderboard/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabLeaderboard;
class IProfile;

/// The leaderboards of players and clans, and the statistics that they rank. A request that is
/// taken by reference and has no constraints is given the default ones.
class ILeaderboard {
public:
    virtual void GetLeadearboard(VornGetLeaderboardRequest& request,
                                 Completion<VornGetLeaderboardResult> done) = 0;
    virtual void GetLeadearboardByProfileID(const std::string& profileID,
                                            VornGetLeaderboardRequest& request,
                                            Completion<VornGetLeaderboardResult> done) = 0;
    virtual void GetLeadearboardAround(VornGetLeaderboardRequest& request,
                                       Completion<VornGetLeaderboardResult> done) = 0;
    virtual void GetLeadearboardAroundByProfileID(const std::string& profileID,
                                                  VornGetLeaderboardRequest& request,
                                                  Completion<VornGetLeaderboardResult> done) = 0;
    virtual void GetFriendsLeadearboard(VornGetLeaderboardRequest& request,
                                        Completion<VornGetLeaderboardResult> done) = 0;
    virtual void GetLevelLeadearboard(const VornGetLevelLeaderboardRequest& request,
                                      Completion<VornGetLeaderboardResult> done) = 0;
    virtual void GetLevelLeadearboardAroundProfile(const VornGetLevelLeaderboardRequest& request,
                                                   Completion<VornGetLeaderboardResult> done) = 0;

    /// The statistic's rule on the server says whether the value replaces the old one or is added.
    virtual void UpdateStatisticPoint(const std::string& name, int value,
                                      Completion<VornUpdateStatisticResult> done) = 0;
    virtual void AddStatisticPoint(const std::string& name, int value,
                                   Completion<VornUpdateStatisticResult> done) = 0;
    virtual void ResetAllProfileStatistics(Completion<VornBaseResult> done) = 0;

    virtual void GetClanLeaderboard(VornGetClanLeaderboardRequest& request,
                                    Completion<VornGetClanLeaderboardResult> done) = 0;
    virtual void GetLeaderboardAroundClan(const std::string& clanID,
                                          VornGetClanLeaderboardRequest& request,
                                          Completion<VornGetClanLeaderboardResult> done) = 0;
    virtual void AddClanStatisticPoint(const std::string& name, int value,
                                       Completion<VornUpdateClanStatisticResult> done) = 0;
    virtual void UpdateClanStatisticPoint(const std::string& name, int value,
                                          Completion<VornUpdateClanStatisticResult> done) = 0;

protected:
    ~ILeaderboard() = default;
};

class VornLeaderboardModule : public VornModule, public ILeaderboard {
public:
    void GetLeadearboard(VornGetLeaderboardRequest& request,
                         Completion<VornGetLeaderboardResult> done) override;
    void GetLeadearboardByProfileID(const std::string& profileID,
                                    VornGetLeaderboardRequest& request,
                                    Completion<VornGetLeaderboardResult> done) override;
    void GetLeadearboardAround(VornGetLeaderboardRequest& request,
                               Completion<VornGetLeaderboardResult> done) override;
    void GetLeadearboardAroundByProfileID(const std::string& profileID,
                                          VornGetLeaderboardRequest& request,
                                          Completion<VornGetLeaderboardResult> done) override;
    void GetFriendsLeadearboard(VornGetLeaderboardRequest& request,
                                Completion<VornGetLeaderboardResult> done) override;
    void GetLevelLeadearboard(const VornGetLevelLeaderboardRequest& request,
                              Completion<VornGetLeaderboardResult> done) override;
    void GetLevelLeadearboardAroundProfile(const VornGetLevelLeaderboardRequest& request,
                                           Completion<VornGetLeaderboardResult> done) override;

    void UpdateStatisticPoint(const std::string& name, int value,
                              Completion<VornUpdateStatisticResult> done) override;
    void AddStatisticPoint(const std::string& name, int value,
                           Completion<VornUpdateStatisticResult> done) override;
    void ResetAllProfileStatistics(Completion<VornBaseResult> done) override;

    void GetClanLeaderboard(VornGetClanLeaderboardRequest& request,
                            Completion<VornGetClanLeaderboardResult> done) override;
    void GetLeaderboardAroundClan(const std::string& clanID, VornGetClanLeaderboardRequest& request,
                                  Completion<VornGetClanLeaderboardResult> done) override;
    void AddClanStatisticPoint(const std::string& name, int value,
                               Completion<VornUpdateClanStatisticResult> done) override;
    void UpdateClanStatisticPoint(const std::string& name, int value,
                                  Completion<VornUpdateClanStatisticResult> done) override;

private:
    void Init() override;

    IFabLeaderboard* fabLeaderboard = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
