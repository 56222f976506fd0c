/*
 * Turns clan operations into backend function calls: a method packs its arguments into a request
 * and hands it to Execute with an AzureFunctions constant and the caller's two callbacks. Nothing
 * is returned or stored here, so a reply or an error can reach the caller only through onReply or
 * onFailed. Many requests are filled by position, so the values inside the braces must follow the
 * field order of the request, and two neighbouring string IDs can trade places without a compile
 * error. IDs and amounts are forwarded as given, with no check for empty text or number ranges in
 * these methods.
 */
#include "vorn/modules/clan/fab_clan.h"

namespace vorn {

void FabClan::CreateClan(const std::string& profileID, const std::string& entityID,
                         const VornCreateClanRequest& clan,
                         Completion<FunctionCreateClanResult> onReply, OnFailed onFailed)
{
    // A braced list has no type of its own, so the request type has to come from Execute's other
    // arguments. The inner braces fill the request's first element separately from the fields
    // after it. Of the clan record, only the five members listed reach the request; a member added
    // to VornCreateClanRequest has to be added here too, in the request's field order.
    Execute(AzureFunctions::CreateClanMethod,
            {{profileID},
             entityID,
             clan.DisplayName,
             clan.Description,
             clan.Visibility,
             clan.CustomData,
             clan.AvatarInfo},
            onReply, onFailed);
}

void FabClan::SearchClan(const std::string& name, Completion<FunctionGetClanEntityResult> onReply,
                         OnFailed onFailed)
{
    // The search text travels in the request's ID field. The reply has the same type as in
    // GetClanEntity, so callers can handle both lookups with one kind of callback.
    Execute(AzureFunctions::FindClanMethod, {.ID = name}, onReply, onFailed);
}

void FabClan::GetClanEntity(const std::string& clanID,
                            const std::optional<VornClanConstraints>& constraints,
                            Completion<FunctionGetClanEntityResult> onReply, OnFailed onFailed)
{
    // Naming the fields lets the call skip the ones it does not set, which then take their default
    // values. C++ requires designators in declaration order, so ClanID has to stay ahead of
    // Constraints. An unset constraints optional is passed on unset, not replaced by a default
    // set.
    Execute(AzureFunctions::GetClanEntityMethod, {.ClanID = clanID, .Constraints = constraints},
            onReply, onFailed);
}

void FabClan::GetClanOfProfile(const std::string& memberID,
                               const std::optional<VornClanConstraints>& constraints,
                               Completion<FunctionGetClanEntityResult> onReply, OnFailed onFailed)
{
    // The lookup starts from a player, so memberID takes the first slot, where other calls put the
    // acting profile. The empty braces hold the second slot at its default; without them
    // constraints would be matched against that slot instead of the third.
    Execute(AzureFunctions::GetClanOfProfileMethod, {{memberID}, {}, constraints}, onReply,
            onFailed);
}

void FabClan::GetClanFullInfo(const std::string& clanID,
                              Completion<VornGetClanFullInfoResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanFullInformationMethod, {.ClanID = clanID}, onReply, onFailed);
}

void FabClan::UpdateDisplayName(const std::string& profileID, const std::string& clanID,
                                const std::string& name, Completion<FunctionEmptyResult> onReply,
                                OnFailed onFailed)
{
    // The new name is the third value. The next three updates put empty braces there and their own
    // value further along, so position and method constant have to be changed together.
    Execute(AzureFunctions::UpdateClanDisplayNameMethod, {{profileID}, clanID, name}, onReply,
            onFailed);
}

void FabClan::UpdateDescription(const std::string& profileID, const std::string& clanID,
                                const std::string& description,
                                Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    // The placeholder in slot three moves the text to slot four. Without it the description would
    // sit where UpdateDisplayName puts the name.
    Execute(AzureFunctions::UpdateClanDescriptionMethod, {{profileID}, clanID, {}, description},
            onReply, onFailed);
}

void FabClan::UpdateVisibility(const std::string& profileID, const std::string& clanID,
                               ClanVisibility visibility, Completion<FunctionEmptyResult> onReply,
                               OnFailed onFailed)
{
    // Visibility is the fifth value: profile, clan, two placeholders, then the setting.
    Execute(AzureFunctions::UpdateClanVisibilityMethod, {{profileID}, clanID, {}, {}, visibility},
            onReply, onFailed);
}

void FabClan::UpdateAvatar(const std::string& profileID, const std::string& clanID,
                           const ClanAvatarInfo& avatar, Completion<FunctionEmptyResult> onReply,
                           OnFailed onFailed)
{
    // The avatar is the sixth value, after three placeholders. For clan "c1" the list reads
    // {{profile}, "c1", {}, {}, {}, avatar}; the skipped slots get default values, not the clan's
    // current name, description or visibility.
    Execute(AzureFunctions::UpdateClanAvatarMethod, {{profileID}, clanID, {}, {}, {}, avatar},
            onReply, onFailed);
}

void FabClan::UpdateCustomData(const std::string& profileID, const std::string& clanID,
                               const base::OrderedMap<std::string, std::string>& entries,
                               Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    // Slot three takes the whole map here, where UpdateDisplayName has a string, so the two
    // argument lists are not interchangeable. No merge with stored entries happens on this side.
    Execute(AzureFunctions::UpdateClanCustomDataMethod, {{profileID}, clanID, entries}, onReply,
            onFailed);
}

void FabClan::GetCustomData(const std::string& profileID, const std::string& clanID,
                            Completion<FunctionCustomDataResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanCustomDataMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::InviteToClan(const std::string& profileID, const std::string& invitedID,
                           Completion<FunctionInviteToClanResult> onReply, OnFailed onFailed)
{
    // The second value is the invited player, while many sibling calls have the clan ID in that
    // place. No clan is named in the request.
    Execute(AzureFunctions::InviteToClanMethod, {{profileID}, invitedID}, onReply, onFailed);
}

void FabClan::GetProfileInvations(const std::string& profileID,
                                  const std::optional<VornClanConstraints>& constraints,
                                  Completion<FunctionGetInvationsResult> onReply, OnFailed onFailed)
{
    // Constraints follow the profile directly, without the placeholder that GetClanOfProfile needs
    // between them.
    Execute(AzureFunctions::GetProfileInvationsMethod, {{profileID}, constraints}, onReply,
            onFailed);
}

void FabClan::AcceptInvite(const std::string& profileID, const std::string& clanID,
                           Completion<FunctionAcceptInvationResult> onReply, OnFailed onFailed)
{
    // No invitation ID is sent: the pair of profile and clan is all the request offers to find the
    // invitation by.
    Execute(AzureFunctions::AcceptClanInvationMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::DeclineInvite(const std::string& profileID, const std::string& clanID,
                            Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::DeclineClanInvationMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::JoinToClan(const std::string& profileID, const std::string& clanID,
                         Completion<FunctionAcceptInvationResult> onReply, OnFailed onFailed)
{
    // The values and the reply type match AcceptInvite, so the method constant alone tells a
    // direct join from an accepted invitation.
    Execute(AzureFunctions::JoinToClanMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::SendJoinRequest(const std::string& profileID, const std::string& clanID,
                              Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::SendClanJoinRequestMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::GetJoinRequestList(const std::string& clanID,
                                 const std::optional<VornProfileConstraints>& constraints,
                                 Completion<FunctionGetJoinRequestListResult> onReply,
                                 OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanJoinRequestListMethod,
            {.ClanID = clanID, .Constraints = constraints}, onReply, onFailed);
}

void FabClan::AcceptJoinRequest(const std::string& profileID, const std::string& clanID,
                                const std::string& applicantID,
                                Completion<FunctionAcceptJoinRequestResult> onReply,
                                OnFailed onFailed)
{
    // The request order differs from the parameter order: applicantID goes before clanID. A call
    // with ("p1", "c1", "p2") sends {{"p1"}, "p2", "c1"}. Both are strings, so the compiler would
    // not notice a swap.
    Execute(AzureFunctions::AcceptClanJoinRequestMethod, {{profileID}, applicantID, clanID},
            onReply, onFailed);
}

void FabClan::DeclineJoinRequest(const std::string& profileID, const std::string& clanID,
                                 const std::string& applicantID,
                                 Completion<FunctionAcceptJoinRequestResult> onReply,
                                 OnFailed onFailed)
{
    // Uses the same applicant-before-clan order as AcceptJoinRequest; keep the two in step.
    Execute(AzureFunctions::DeclineClanJoinRequestMethod, {{profileID}, applicantID, clanID},
            onReply, onFailed);
}

void FabClan::LeaveClan(const std::string& profileID, const std::string& clanID,
                        Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::LeaveClanMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::DisbandClan(const std::string& profileID, const std::string& clanID,
                          Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::DisbandClanMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::GetClanMembers(const std::string& clanID,
                             const std::optional<VornProfileConstraints>& constraints,
                             Completion<FunctionGetClanMembersResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanMembersMethod, {.ClanID = clanID, .Constraints = constraints},
            onReply, onFailed);
}

void FabClan::KickMember(const std::string& profileID, const std::string& clanID,
                         const std::string& memberID, Completion<FunctionEmptyResult> onReply,
                         OnFailed onFailed)
{
    // The member comes before the clan in this request, the reverse of the parameter list and of
    // ChangeMemberRole.
    Execute(AzureFunctions::KickClanMemberMethod, {{profileID}, memberID, clanID}, onReply,
            onFailed);
}

void FabClan::ChangeMemberRole(const std::string& profileID, const std::string& clanID,
                               const std::string& memberID, const std::string& roleID,
                               Completion<FunctionChangeClanRoleResult> onReply, OnFailed onFailed)
{
    // Here the values do follow the parameter order, clan first and then member, so the list in
    // KickMember cannot be copied over.
    Execute(AzureFunctions::ChangeClanMemberRoleMethod, {{profileID}, clanID, memberID, roleID},
            onReply, onFailed);
}

void FabClan::GetBadge(const std::string& profileID, Completion<FunctionGetClanBadgeResult> onReply,
                       OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanBadgeMethod, {profileID}, onReply, onFailed);
}

void FabClan::AddExpirience(const std::string& profileID, const std::string& clanID, int expToAdd,
                            Completion<FunctionAddExpirienceResult> onReply, OnFailed onFailed)
{
    // Brace initialisation rejects narrowing, so changing the request field to a type smaller than
    // int would fail to compile here instead of cutting off large values.
    Execute(AzureFunctions::AddExperienceToClanMethod, {{profileID}, clanID, expToAdd}, onReply,
            onFailed);
}

void FabClan::GetLevelInfo(const std::string& profileID, const std::string& clanID,
                           Completion<LevelInfo> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanExperienceMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::GetInventory(const std::string& profileID, const std::string& clanID,
                           Completion<FunctionGetInventoryResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanInventoryMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::GrantItems(const std::string& profileID, const std::string& clanID,
                         const std::vector<std::string>& itemIDs, bool containPack,
                         Completion<FunctionGrantItemsResult> onReply, OnFailed onFailed)
{
    // The whole ID list goes out in one request, so there is one call to Execute however many
    // items are granted.
    Execute(AzureFunctions::GrantItemsToClanMethod, {{profileID}, clanID, itemIDs, containPack},
            onReply, onFailed);
}

void FabClan::GetCurrency(const std::string& profileID, const std::string& clanID,
                          Completion<FunctionCurrenciesResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetClanCurrencyMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::AddCurrency(const std::string& profileID, const std::string& clanID,
                          const std::string& code, int amount,
                          Completion<FunctionChangeCurrencyResult> onReply, OnFailed onFailed)
{
    // The sign is not interpreted here: an amount of -5 is sent as -5 under the add method and is
    // not turned into a subtraction.
    Execute(AzureFunctions::AddClanCurrencyMethod, {{profileID}, clanID, code, amount}, onReply,
            onFailed);
}

void FabClan::SubtractCurrency(const std::string& profileID, const std::string& clanID,
                               const std::string& code, int amount,
                               Completion<FunctionChangeCurrencyResult> onReply, OnFailed onFailed)
{
    // The amount is sent without negating it, since the method constant carries the direction. To
    // take 20 away, pass 20.
    Execute(AzureFunctions::SubtractClanCurrencyMethod, {{profileID}, clanID, code, amount},
            onReply, onFailed);
}

void FabClan::TransferItemFromProfileToClan(const FunctionClanTransferItemRequest& transfer,
                                            Completion<VornClanTransferItemResult> onReply,
                                            OnFailed onFailed)
{
    // The caller's request is forwarded whole, so its IDs must be filled in before the call.
    Execute(AzureFunctions::TransferItemFromProfileToClanMethod, transfer, onReply, onFailed);
}

void FabClan::TransferItemFromClanToProfile(const FunctionClanTransferItemRequest& transfer,
                                            Completion<VornClanTransferItemResult> onReply,
                                            OnFailed onFailed)
{
    Execute(AzureFunctions::TransferItemFromClanToProfileMethod, transfer, onReply, onFailed);
}

void FabClan::GetTasksForClan(const std::string& profileID, const std::string& clanID,
                              Completion<FunctionClanTasksResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetTasksForClanMethod, {{profileID}, clanID}, onReply, onFailed);
}

void FabClan::ModifyTasksPoint(const std::string& profileID, const std::string& clanID,
                               const std::string& taskID, int points, ModifyMethod method,
                               Completion<FunctionModifyTaskResult<VornClanTask>> onReply,
                               OnFailed onFailed)
{
    // The empty third slot keeps taskID in the fourth; without it the task ID would move into the
    // wrong field. The constant speaks of adding points, but the method value is sent along with
    // them, so both must be passed together.
    Execute(AzureFunctions::AddClanTaskPointsMethod,
            {{profileID}, clanID, {}, taskID, points, method}, onReply, onFailed);
}

void FabClan::ResetTasksForClan(const std::string& profileID, const std::string& clanID,
                                Completion<FunctionClanTasksResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::ResetClanTasksMethod, {{profileID}, clanID}, onReply, onFailed);
}

}  // namespace vorn
