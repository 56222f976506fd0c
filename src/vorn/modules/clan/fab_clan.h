/*
 * Declares the clan module's backend calls twice: as an abstract interface for callers and as the
 * class that carries them out through FabExecuter. A call takes its IDs and data plus two
 * callbacks and returns void, so callers have to continue their work from onReply or onFailed and
 * not from the line after the call. The type inside Completion tells which reply a call produces.
 * Neither class declares data members, so IDs are passed in anew on each call. A change to a
 * signature has to be made in the interface, in the override and in the definition.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/clan/results.h"

namespace vorn {

/// The backend calls of the clan module. `profileID` is the acting player.
class IFabClan {
public:
    // Takes an entityID besides the acting profile, which the other calls here do not ask for. The
    // clan's starting name, description, visibility, custom data and avatar all come from the clan
    // record, so no update calls are needed to set them afterwards.
    virtual void CreateClan(const std::string& profileID, const std::string& entityID,
                            const VornCreateClanRequest& clan,
                            Completion<FunctionCreateClanResult> onReply, OnFailed onFailed) = 0;
    // Has no profileID, so the request does not say who is searching. The reply type is built
    // around a clan entity, not a list type of its own.
    virtual void SearchClan(const std::string& name,
                            Completion<FunctionGetClanEntityResult> onReply, OnFailed onFailed) = 0;
    // Pass std::nullopt when there are no constraints to state; the parameter has no default
    // argument, so it cannot simply be left out.
    virtual void GetClanEntity(const std::string& clanID,
                               const std::optional<VornClanConstraints>& constraints,
                               Completion<FunctionGetClanEntityResult> onReply,
                               OnFailed onFailed) = 0;
    // memberID is the player whose clan is looked up, who need not be the caller. Use this when
    // the clan ID is not known yet, and GetClanEntity when it is.
    virtual void GetClanOfProfile(const std::string& memberID,
                                  const std::optional<VornClanConstraints>& constraints,
                                  Completion<FunctionGetClanEntityResult> onReply,
                                  OnFailed onFailed) = 0;
    // Takes no constraints, unlike GetClanEntity, so a caller cannot state here which parts of the
    // clan are wanted.
    virtual void GetClanFullInfo(const std::string& clanID,
                                 Completion<VornGetClanFullInfoResult> onReply,
                                 OnFailed onFailed) = 0;
    // The update calls change one property each. Changing both name and description therefore
    // takes two calls with separate callbacks, and one may fail after the other has succeeded.
    virtual void UpdateDisplayName(const std::string& profileID, const std::string& clanID,
                                   const std::string& name, Completion<FunctionEmptyResult> onReply,
                                   OnFailed onFailed) = 0;
    // Success carries only an empty result. A caller that shows the description has to keep the
    // text it sent or fetch the clan again.
    virtual void UpdateDescription(const std::string& profileID, const std::string& clanID,
                                   const std::string& description,
                                   Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // Takes the setting as a ClanVisibility value, so callers cannot pass a plain string by
    // mistake.
    virtual void UpdateVisibility(const std::string& profileID, const std::string& clanID,
                                  ClanVisibility visibility,
                                  Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // The avatar is passed as one ClanAvatarInfo, so fill in the whole record before calling.
    virtual void UpdateAvatar(const std::string& profileID, const std::string& clanID,
                              const ClanAvatarInfo& avatar, Completion<FunctionEmptyResult> onReply,
                              OnFailed onFailed) = 0;
    // Several key and value pairs can go out in one call. The reply is empty, so read the
    // resulting data back with GetCustomData.
    virtual void UpdateCustomData(const std::string& profileID, const std::string& clanID,
                                  const base::OrderedMap<std::string, std::string>& entries,
                                  Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // There is no key parameter: the caller picks the entries it needs out of the reply.
    virtual void GetCustomData(const std::string& profileID, const std::string& clanID,
                               Completion<FunctionCustomDataResult> onReply, OnFailed onFailed) = 0;

    // Both arguments are player IDs, first the one who invites and then the one invited. Both are
    // strings, so swapping them compiles.
    virtual void InviteToClan(const std::string& profileID, const std::string& invitedID,
                              Completion<FunctionInviteToClanResult> onReply,
                              OnFailed onFailed) = 0;
    // Lists the invitations of the profile itself. The constraints are of the clan kind, not the
    // profile kind that GetJoinRequestList takes.
    virtual void GetProfileInvations(const std::string& profileID,
                                     const std::optional<VornClanConstraints>& constraints,
                                     Completion<FunctionGetInvationsResult> onReply,
                                     OnFailed onFailed) = 0;
    // profileID is the invited player here, not the one who sent the invitation. The reply type is
    // shared with JoinToClan, so both ways into a clan can use one handler.
    virtual void AcceptInvite(const std::string& profileID, const std::string& clanID,
                              Completion<FunctionAcceptInvationResult> onReply,
                              OnFailed onFailed) = 0;
    // Takes the same IDs as AcceptInvite but replies with an empty result, so the two need
    // different callback types.
    virtual void DeclineInvite(const std::string& profileID, const std::string& clanID,
                               Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // Joins directly, with no applicant or invitation argument. SendJoinRequest is the separate
    // call for asking first.
    virtual void JoinToClan(const std::string& profileID, const std::string& clanID,
                            Completion<FunctionAcceptInvationResult> onReply,
                            OnFailed onFailed) = 0;
    // An empty reply means the request was sent, not that the player is now a member. Membership
    // depends on a later AcceptJoinRequest, in which this profileID becomes the applicantID.
    virtual void SendJoinRequest(const std::string& profileID, const std::string& clanID,
                                 Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // Identified by clan alone. Its constraints are of the profile kind because the entries
    // describe players.
    virtual void GetJoinRequestList(const std::string& clanID,
                                    const std::optional<VornProfileConstraints>& constraints,
                                    Completion<FunctionGetJoinRequestListResult> onReply,
                                    OnFailed onFailed) = 0;
    // Three string IDs in a row: the player who decides, the clan, then the player who applied.
    // Only the order tells them apart, so check it at each call.
    virtual void AcceptJoinRequest(const std::string& profileID, const std::string& clanID,
                                   const std::string& applicantID,
                                   Completion<FunctionAcceptJoinRequestResult> onReply,
                                   OnFailed onFailed) = 0;
    // Replies with the same type as AcceptJoinRequest, so a shared handler cannot tell from the
    // type whether the player was accepted or declined.
    virtual void DeclineJoinRequest(const std::string& profileID, const std::string& clanID,
                                    const std::string& applicantID,
                                    Completion<FunctionAcceptJoinRequestResult> onReply,
                                    OnFailed onFailed) = 0;
    // profileID is the player who leaves. Removing somebody else goes through KickMember, which
    // names the member separately.
    virtual void LeaveClan(const std::string& profileID, const std::string& clanID,
                           Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // Has the same signature as LeaveClan though it concerns the whole clan, so mixing up the two
    // names compiles without a warning.
    virtual void DisbandClan(const std::string& profileID, const std::string& clanID,
                             Completion<FunctionEmptyResult> onReply, OnFailed onFailed) = 0;
    // The member list is obtained by clan ID, without naming an acting player.
    virtual void GetClanMembers(const std::string& clanID,
                                const std::optional<VornProfileConstraints>& constraints,
                                Completion<FunctionGetClanMembersResult> onReply,
                                OnFailed onFailed) = 0;
    // memberID is the player to remove and profileID the one who removes. The clan has to be named
    // as well.
    virtual void KickMember(const std::string& profileID, const std::string& clanID,
                            const std::string& memberID, Completion<FunctionEmptyResult> onReply,
                            OnFailed onFailed) = 0;
    // The role is chosen by ID, so the caller must already know the roleID to assign.
    virtual void ChangeMemberRole(const std::string& profileID, const std::string& clanID,
                                  const std::string& memberID, const std::string& roleID,
                                  Completion<FunctionChangeClanRoleResult> onReply,
                                  OnFailed onFailed) = 0;
    // Takes no clan ID: the badge is requested for a player.
    virtual void GetBadge(const std::string& profileID,
                          Completion<FunctionGetClanBadgeResult> onReply, OnFailed onFailed) = 0;

    // expToAdd is an amount to add, not a new total. For a clan at 100, passing 30 asks for 30
    // more, not for a total of 30.
    virtual void AddExpirience(const std::string& profileID, const std::string& clanID,
                               int expToAdd, Completion<FunctionAddExpirienceResult> onReply,
                               OnFailed onFailed) = 0;
    // Replies with LevelInfo directly instead of a result type made for this call.
    virtual void GetLevelInfo(const std::string& profileID, const std::string& clanID,
                              Completion<LevelInfo> onReply, OnFailed onFailed) = 0;
    virtual void GetInventory(const std::string& profileID, const std::string& clanID,
                              Completion<FunctionGetInventoryResult> onReply,
                              OnFailed onFailed) = 0;
    // An ID list and one containPack flag travel together, so the flag covers the whole list;
    // items that need a different flag go in a separate call.
    virtual void GrantItems(const std::string& profileID, const std::string& clanID,
                            const std::vector<std::string>& itemIDs, bool containPack,
                            Completion<FunctionGrantItemsResult> onReply, OnFailed onFailed) = 0;
    virtual void GetCurrency(const std::string& profileID, const std::string& clanID,
                             Completion<FunctionCurrenciesResult> onReply, OnFailed onFailed) = 0;
    // One currency code per call. Adding two currencies takes two calls, each with its own reply.
    virtual void AddCurrency(const std::string& profileID, const std::string& clanID,
                             const std::string& code, int amount,
                             Completion<FunctionChangeCurrencyResult> onReply,
                             OnFailed onFailed) = 0;
    // Pass the amount to remove as a positive number; the method itself stands for the direction.
    virtual void SubtractCurrency(const std::string& profileID, const std::string& clanID,
                                  const std::string& code, int amount,
                                  Completion<FunctionChangeCurrencyResult> onReply,
                                  OnFailed onFailed) = 0;
    // No separate IDs are taken, so the transfer record has to describe the whole move.
    virtual void TransferItemFromProfileToClan(const FunctionClanTransferItemRequest& transfer,
                                               Completion<VornClanTransferItemResult> onReply,
                                               OnFailed onFailed) = 0;
    // Takes the same record type as the opposite transfer. The choice of method sets the
    // direction, so one record can be passed to either.
    virtual void TransferItemFromClanToProfile(const FunctionClanTransferItemRequest& transfer,
                                               Completion<VornClanTransferItemResult> onReply,
                                               OnFailed onFailed) = 0;
    virtual void GetTasksForClan(const std::string& profileID, const std::string& clanID,
                                 Completion<FunctionClanTasksResult> onReply,
                                 OnFailed onFailed) = 0;
    // points and method belong together: the method value says how the points are to be applied to
    // the task. The reply is about a single VornClanTask, not the full list that GetTasksForClan
    // requests.
    virtual void ModifyTasksPoint(const std::string& profileID, const std::string& clanID,
                                  const std::string& taskID, int points, ModifyMethod method,
                                  Completion<FunctionModifyTaskResult<VornClanTask>> onReply,
                                  OnFailed onFailed) = 0;
    // Covers the clan's tasks as a group, since no taskID is taken. The reply has the same type as
    // in GetTasksForClan, so one handler can refresh a view after either call.
    virtual void ResetTasksForClan(const std::string& profileID, const std::string& clanID,
                                   Completion<FunctionClanTasksResult> onReply,
                                   OnFailed onFailed) = 0;

protected:
    // Protected and not virtual, so code holding an IFabClan pointer can make calls but cannot
    // delete the object. Ownership has to stay with whoever holds the concrete type.
    ~IFabClan() = default;
};

// Inherits Execute from FabExecuter and implements the interface on top of it. The override
// keyword makes a signature that drifts from IFabClan a compile error instead of a new, unrelated
// method.
class FabClan : public FabExecuter, public IFabClan {
public:
    void CreateClan(const std::string& profileID, const std::string& entityID,
                    const VornCreateClanRequest& clan, Completion<FunctionCreateClanResult> onReply,
                    OnFailed onFailed) override;
    void SearchClan(const std::string& name, Completion<FunctionGetClanEntityResult> onReply,
                    OnFailed onFailed) override;
    void GetClanEntity(const std::string& clanID,
                       const std::optional<VornClanConstraints>& constraints,
                       Completion<FunctionGetClanEntityResult> onReply, OnFailed onFailed) override;
    // Sends memberID in the profile position of the request, with the slot after it left at its
    // default.
    void GetClanOfProfile(const std::string& memberID,
                          const std::optional<VornClanConstraints>& constraints,
                          Completion<FunctionGetClanEntityResult> onReply,
                          OnFailed onFailed) override;
    void GetClanFullInfo(const std::string& clanID, Completion<VornGetClanFullInfoResult> onReply,
                         OnFailed onFailed) override;
    void UpdateDisplayName(const std::string& profileID, const std::string& clanID,
                           const std::string& name, Completion<FunctionEmptyResult> onReply,
                           OnFailed onFailed) override;
    void UpdateDescription(const std::string& profileID, const std::string& clanID,
                           const std::string& description, Completion<FunctionEmptyResult> onReply,
                           OnFailed onFailed) override;
    void UpdateVisibility(const std::string& profileID, const std::string& clanID,
                          ClanVisibility visibility, Completion<FunctionEmptyResult> onReply,
                          OnFailed onFailed) override;
    void UpdateAvatar(const std::string& profileID, const std::string& clanID,
                      const ClanAvatarInfo& avatar, Completion<FunctionEmptyResult> onReply,
                      OnFailed onFailed) override;
    void UpdateCustomData(const std::string& profileID, const std::string& clanID,
                          const base::OrderedMap<std::string, std::string>& entries,
                          Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void GetCustomData(const std::string& profileID, const std::string& clanID,
                       Completion<FunctionCustomDataResult> onReply, OnFailed onFailed) override;

    void InviteToClan(const std::string& profileID, const std::string& invitedID,
                      Completion<FunctionInviteToClanResult> onReply, OnFailed onFailed) override;
    void GetProfileInvations(const std::string& profileID,
                             const std::optional<VornClanConstraints>& constraints,
                             Completion<FunctionGetInvationsResult> onReply,
                             OnFailed onFailed) override;
    void AcceptInvite(const std::string& profileID, const std::string& clanID,
                      Completion<FunctionAcceptInvationResult> onReply, OnFailed onFailed) override;
    void DeclineInvite(const std::string& profileID, const std::string& clanID,
                       Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void JoinToClan(const std::string& profileID, const std::string& clanID,
                    Completion<FunctionAcceptInvationResult> onReply, OnFailed onFailed) override;
    void SendJoinRequest(const std::string& profileID, const std::string& clanID,
                         Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void GetJoinRequestList(const std::string& clanID,
                            const std::optional<VornProfileConstraints>& constraints,
                            Completion<FunctionGetJoinRequestListResult> onReply,
                            OnFailed onFailed) override;
    // Reorders its IDs when building the request, so the order here is not the order sent.
    void AcceptJoinRequest(const std::string& profileID, const std::string& clanID,
                           const std::string& applicantID,
                           Completion<FunctionAcceptJoinRequestResult> onReply,
                           OnFailed onFailed) override;
    void DeclineJoinRequest(const std::string& profileID, const std::string& clanID,
                            const std::string& applicantID,
                            Completion<FunctionAcceptJoinRequestResult> onReply,
                            OnFailed onFailed) override;
    void LeaveClan(const std::string& profileID, const std::string& clanID,
                   Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void DisbandClan(const std::string& profileID, const std::string& clanID,
                     Completion<FunctionEmptyResult> onReply, OnFailed onFailed) override;
    void GetClanMembers(const std::string& clanID,
                        const std::optional<VornProfileConstraints>& constraints,
                        Completion<FunctionGetClanMembersResult> onReply,
                        OnFailed onFailed) override;
    void KickMember(const std::string& profileID, const std::string& clanID,
                    const std::string& memberID, Completion<FunctionEmptyResult> onReply,
                    OnFailed onFailed) override;
    void ChangeMemberRole(const std::string& profileID, const std::string& clanID,
                          const std::string& memberID, const std::string& roleID,
                          Completion<FunctionChangeClanRoleResult> onReply,
                          OnFailed onFailed) override;
    void GetBadge(const std::string& profileID, Completion<FunctionGetClanBadgeResult> onReply,
                  OnFailed onFailed) override;

    void AddExpirience(const std::string& profileID, const std::string& clanID, int expToAdd,
                       Completion<FunctionAddExpirienceResult> onReply, OnFailed onFailed) override;
    void GetLevelInfo(const std::string& profileID, const std::string& clanID,
                      Completion<LevelInfo> onReply, OnFailed onFailed) override;
    void GetInventory(const std::string& profileID, const std::string& clanID,
                      Completion<FunctionGetInventoryResult> onReply, OnFailed onFailed) override;
    void GrantItems(const std::string& profileID, const std::string& clanID,
                    const std::vector<std::string>& itemIDs, bool containPack,
                    Completion<FunctionGrantItemsResult> onReply, OnFailed onFailed) override;
    void GetCurrency(const std::string& profileID, const std::string& clanID,
                     Completion<FunctionCurrenciesResult> onReply, OnFailed onFailed) override;
    void AddCurrency(const std::string& profileID, const std::string& clanID,
                     const std::string& code, int amount,
                     Completion<FunctionChangeCurrencyResult> onReply, OnFailed onFailed) override;
    void SubtractCurrency(const std::string& profileID, const std::string& clanID,
                          const std::string& code, int amount,
                          Completion<FunctionChangeCurrencyResult> onReply,
                          OnFailed onFailed) override;
    void TransferItemFromProfileToClan(const FunctionClanTransferItemRequest& transfer,
                                       Completion<VornClanTransferItemResult> onReply,
                                       OnFailed onFailed) override;
    void TransferItemFromClanToProfile(const FunctionClanTransferItemRequest& transfer,
                                       Completion<VornClanTransferItemResult> onReply,
                                       OnFailed onFailed) override;
    void GetTasksForClan(const std::string& profileID, const std::string& clanID,
                         Completion<FunctionClanTasksResult> onReply, OnFailed onFailed) override;
    // Passes the points and the method value through together; it does no arithmetic on them.
    void ModifyTasksPoint(const std::string& profileID, const std::string& clanID,
                          const std::string& taskID, int points, ModifyMethod method,
                          Completion<FunctionModifyTaskResult<VornClanTask>> onReply,
                          OnFailed onFailed) override;
    void ResetTasksForClan(const std::string& profileID, const std::string& clanID,
                           Completion<FunctionClanTasksResult> onReply, OnFailed onFailed) override;
};

}  // namespace vorn
