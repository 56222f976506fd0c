#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/clan/replies.h"
#include "vorn/core/records/clan/results.h"
#include "vorn/core/records/currency/results.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/core/records/items/results.h"
#include "vorn/core/records/profile/results.h"

namespace vorn {

/// A clan's level.
class IClanExpirience {
public:
    virtual void AddExpirienceToClan(const std::string& clanID, int expToAdd,
                                     Completion<VornLevelDataResult> done) = 0;
    virtual void GetClanLevelDetail(const std::string& clanID,
                                    Completion<VornLevelDataResult> done) = 0;

protected:
    ~IClanExpirience() = default;
};

/// A clan's items and balances. They are never cached, and a transfer leaves the player's
/// inventory cache as it was.
class IClanEconomy {
public:
    virtual void GetClanInventory(const std::string& clanID,
                                  Completion<VornGetInventoryResult> done) = 0;
    virtual void GrantItemToClan(const std::string& clanID, const std::string& itemID,
                                 Completion<VornGrantItemsResult> done) = 0;
    virtual void GrantItemsToClan(const std::string& clanID,
                                  const std::vector<std::string>& itemIDs,
                                  Completion<VornGrantItemsResult> done) = 0;
    virtual void GetClanCurrencies(const std::string& clanID,
                                   Completion<VornGetCurrenciesResult> done) = 0;
    virtual void AddCurrencyToClan(const std::string& clanID, const std::string& code, int amount,
                                   Completion<VornUpdateCurrencyResult> done) = 0;
    virtual void SubtractCurrencyFromClan(const std::string& clanID, const std::string& code,
                                          int amount,
                                          Completion<VornUpdateCurrencyResult> done) = 0;
    virtual void TransferItemFromProfileToClan(const std::string& instanceID,
                                               Completion<VornClanTransferItemResult> done) = 0;
    virtual void TransferItemFromClanToProfile(const std::string& instanceID,
                                               Completion<VornClanTransferItemResult> done) = 0;

protected:
    ~IClanEconomy() = default;
};

/// The tasks of the player's clan.
class IClanTasks {
public:
    virtual void GetTasksForClan(Completion<VornGetTasksForClanResult> done) = 0;
    virtual void ResetTasksForClan(Completion<VornGetTasksForClanResult> done) = 0;
    virtual void AddTaskPoint(const std::string& taskID,
                              Completion<VornModifyClanTaskPointsResult> done) = 0;
    virtual void AddTaskPoints(const std::string& taskID, int points,
                               Completion<VornModifyClanTaskPointsResult> done) = 0;

protected:
    ~IClanTasks() = default;
};

/// Clans, and the player's place in one. A call that names no clan is about the player's own. What
/// other players do to that place (a kick, a new role) shows here only after the next sign-in.
class IClan : public IClanExpirience, public IClanEconomy, public IClanTasks {
public:
    base::Event<const VornCreateClanResult&> OnCreateClan;
    base::Event<const VornJoinToClanResult&> OnJoinClan;
    base::Event<> OnLeaveClan;  ///< Also after disbanding.
    base::Event<> OnDisbandClan;
    base::Event<const VornAcceptDeclineClanRequestResult&> OnProfileAccepted;
    base::Event<const VornAcceptDeclineClanRequestResult&> OnProfileDeclined;
    base::Event<const VornDeclineInviteResult&> OnDeclineInvation;
    base::Event<const VornJoinToClanResult&> OnProfileAcceptInvation;

    bool ExistInClan() const { return !CurrentClanID().empty(); }

    virtual const std::string& CurrentClanID() const = 0;
    virtual const std::string& CurrentRoleID() const = 0;
    virtual const std::optional<ClanEntity>& CurrentClanEntity() const = 0;

    virtual void CreateClan(const VornCreateClanRequest& request,
                            Completion<VornCreateClanResult> done) = 0;
    virtual void SearchClanByName(const std::string& name,
                                  Completion<VornGetClanEntityResult> done) = 0;
    virtual void GetClanEntity(const std::string& clanID,
                               const std::optional<VornClanConstraints>& constraints,
                               Completion<VornGetClanEntityResult> done) = 0;
    virtual void GetClanOfProfile(const std::string& profileID,
                                  const std::optional<VornClanConstraints>& constraints,
                                  Completion<VornGetClanEntityResult> done) = 0;
    virtual void GetClanFullInformation(const std::string& clanID,
                                        Completion<VornGetClanFullInfoResult> done) = 0;
    virtual void UpdateClanDisplayName(const std::string& name,
                                       Completion<VornBaseResult> done) = 0;
    virtual void UpdateClanDescription(const std::string& description,
                                       Completion<VornBaseResult> done) = 0;
    virtual void UpdateClanAvatar(const ClanAvatarInfo& avatar,
                                  Completion<VornBaseResult> done) = 0;
    virtual void UpdateClanVisibility(ClanVisibility visibility,
                                      Completion<VornBaseResult> done) = 0;
    virtual void UpdateClanCustomData(const std::string& clanID,
                                      const base::OrderedMap<std::string, std::string>& entries,
                                      Completion<VornBaseResult> done) = 0;
    virtual void GetClanCustomData(const std::string& clanID,
                                   Completion<VornGetClanCustomDataResult> done) = 0;

    virtual void InviteToClan(const std::string& profileID,
                              Completion<VornInviteToClanResult> done) = 0;
    virtual void GetProfileInvitations(const std::optional<VornClanConstraints>& constraints,
                                       Completion<VornGetProfileInvationsResult> done) = 0;
    virtual void AcceptInvite(const std::string& clanID, Completion<VornJoinToClanResult> done) = 0;
    virtual void DeclineInvite(const std::string& clanID,
                               Completion<VornDeclineInviteResult> done) = 0;
    /// For an open clan; one that admits by request needs `SendJoinRequest`.
    virtual void JoinToClan(const std::string& clanID, Completion<VornJoinToClanResult> done) = 0;
    virtual void SendJoinRequest(const std::string& clanID, Completion<VornBaseResult> done) = 0;
    virtual void GetClanJoinRequestsList(const std::optional<VornProfileConstraints>& constraints,
                                         Completion<VornGetClanJoinRequestListResult> done) = 0;
    virtual void AcceptProfileJoinRequest(const std::string& profileID,
                                          Completion<VornAcceptDeclineClanRequestResult> done) = 0;
    /// The result's entity is empty.
    virtual void DeclineProfileJoinRequest(const std::string& profileID,
                                           Completion<VornAcceptDeclineClanRequestResult> done) = 0;
    virtual void LeaveClan(Completion<VornBaseResult> done) = 0;
    virtual void DisbandClan(Completion<VornBaseResult> done) = 0;
    virtual void GetClanMemberships(const std::string& clanID,
                                    const std::optional<VornProfileConstraints>& constraints,
                                    Completion<VornGetClanMembersResult> done) = 0;
    virtual void KickClanMember(const std::string& profileID, Completion<VornBaseResult> done) = 0;
    virtual void ChangeMemberRole(const std::string& profileID, const std::string& roleID,
                                  Completion<VornChangeRoleResult> done) = 0;
    virtual void GetClanBadge(Completion<VornGetClanBadgeResult> done) = 0;

protected:
    ~IClan() = default;
};

}  // namespace vorn
