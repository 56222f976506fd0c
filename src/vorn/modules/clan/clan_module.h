#pragma once

#include <functional>

#include "vorn/core/vorn_module.h"
#include "vorn/modules/clan/clan.h"

namespace vorn {

class IFabClan;
class VornItemsModule;
class VornProfileModule;
struct FunctionClanTransferItemRequest;
struct FunctionEmptyResult;

/// Keeps the player's clan, and a mirror of it in the profile module.
class VornClanModule : public VornModule, public IClan {
public:
    const std::string& CurrentClanID() const override { return currentClanID; }
    const std::string& CurrentRoleID() const override { return currentRoleID; }
    const std::optional<ClanEntity>& CurrentClanEntity() const override
    {
        return currentClanEntity;
    }

    void CreateClan(const VornCreateClanRequest& request,
                    Completion<VornCreateClanResult> done) override;
    void SearchClanByName(const std::string& name,
                          Completion<VornGetClanEntityResult> done) override;
    void GetClanEntity(const std::string& clanID,
                       const std::optional<VornClanConstraints>& constraints,
                       Completion<VornGetClanEntityResult> done) override;
    void GetClanOfProfile(const std::string& profileID,
                          const std::optional<VornClanConstraints>& constraints,
                          Completion<VornGetClanEntityResult> done) override;
    void GetClanFullInformation(const std::string& clanID,
                                Completion<VornGetClanFullInfoResult> done) override;
    void UpdateClanDisplayName(const std::string& name, Completion<VornBaseResult> done) override;
    void UpdateClanDescription(const std::string& description,
                               Completion<VornBaseResult> done) override;
    void UpdateClanAvatar(const ClanAvatarInfo& avatar, Completion<VornBaseResult> done) override;
    void UpdateClanVisibility(ClanVisibility visibility, Completion<VornBaseResult> done) override;
    void UpdateClanCustomData(const std::string& clanID,
                              const base::OrderedMap<std::string, std::string>& entries,
                              Completion<VornBaseResult> done) override;
    void GetClanCustomData(const std::string& clanID,
                           Completion<VornGetClanCustomDataResult> done) override;

    void InviteToClan(const std::string& profileID,
                      Completion<VornInviteToClanResult> done) override;
    void GetProfileInvitations(const std::optional<VornClanConstraints>& constraints,
                               Completion<VornGetProfileInvationsResult> done) override;
    void AcceptInvite(const std::string& clanID, Completion<VornJoinToClanResult> done) override;
    void DeclineInvite(const std::string& clanID,
                       Completion<VornDeclineInviteResult> done) override;
    void JoinToClan(const std::string& clanID, Completion<VornJoinToClanResult> done) override;
    void SendJoinRequest(const std::string& clanID, Completion<VornBaseResult> done) override;
    void GetClanJoinRequestsList(const std::optional<VornProfileConstraints>& constraints,
                                 Completion<VornGetClanJoinRequestListResult> done) override;
    void AcceptProfileJoinRequest(const std::string& profileID,
                                  Completion<VornAcceptDeclineClanRequestResult> done) override;
    void DeclineProfileJoinRequest(const std::string& profileID,
                                   Completion<VornAcceptDeclineClanRequestResult> done) override;
    void LeaveClan(Completion<VornBaseResult> done) override;
    void DisbandClan(Completion<VornBaseResult> done) override;
    void GetClanMemberships(const std::string& clanID,
                            const std::optional<VornProfileConstraints>& constraints,
                            Completion<VornGetClanMembersResult> done) override;
    void KickClanMember(const std::string& profileID, Completion<VornBaseResult> done) override;
    void ChangeMemberRole(const std::string& profileID, const std::string& roleID,
                          Completion<VornChangeRoleResult> done) override;
    void GetClanBadge(Completion<VornGetClanBadgeResult> done) override;

    void AddExpirienceToClan(const std::string& clanID, int expToAdd,
                             Completion<VornLevelDataResult> done) override;
    void GetClanLevelDetail(const std::string& clanID,
                            Completion<VornLevelDataResult> done) override;
    void GetClanInventory(const std::string& clanID,
                          Completion<VornGetInventoryResult> done) override;
    void GrantItemToClan(const std::string& clanID, const std::string& itemID,
                         Completion<VornGrantItemsResult> done) override;
    void GrantItemsToClan(const std::string& clanID, const std::vector<std::string>& itemIDs,
                          Completion<VornGrantItemsResult> done) override;
    void GetClanCurrencies(const std::string& clanID,
                           Completion<VornGetCurrenciesResult> done) override;
    void AddCurrencyToClan(const std::string& clanID, const std::string& code, int amount,
                           Completion<VornUpdateCurrencyResult> done) override;
    void SubtractCurrencyFromClan(const std::string& clanID, const std::string& code, int amount,
                                  Completion<VornUpdateCurrencyResult> done) override;
    void TransferItemFromProfileToClan(const std::string& instanceID,
                                       Completion<VornClanTransferItemResult> done) override;
    void TransferItemFromClanToProfile(const std::string& instanceID,
                                       Completion<VornClanTransferItemResult> done) override;
    void GetTasksForClan(Completion<VornGetTasksForClanResult> done) override;
    void ResetTasksForClan(Completion<VornGetTasksForClanResult> done) override;
    void AddTaskPoint(const std::string& taskID,
                      Completion<VornModifyClanTaskPointsResult> done) override;
    void AddTaskPoints(const std::string& taskID, int points,
                       Completion<VornModifyClanTaskPointsResult> done) override;

    /// For the sign-in.
    void ParseClanInfo(const std::string& clanID, const std::string& roleID,
                       const std::optional<ClanEntity>& entity);

private:
    void Init() override;
    void SetMembership(const std::string& clanID, const std::string& roleID,
                       const std::optional<ClanEntity>& entity);
    /// The reply handler that repeats an accepted change on both cached entities.
    Completion<FunctionEmptyResult> EditCachedClan(std::function<void(ClanEntity&)> edit,
                                                   Completion<VornBaseResult> done);
    Completion<FunctionAcceptInvationResult> EnterClan(const std::string& clanID, bool invited,
                                                       Completion<VornJoinToClanResult> done);
    Completion<FunctionEmptyResult> ExitClan(bool disbanded, Completion<VornBaseResult> done);
    FunctionClanTransferItemRequest TransferOf(const std::string& instanceID) const;

    std::string currentClanID;
    std::string currentRoleID;
    std::optional<ClanEntity> currentClanEntity;
    IFabClan* fabClan = nullptr;
    VornProfileModule* profile = nullptr;
    const VornItemsModule* items = nullptr;
};

}  // namespace vorn
