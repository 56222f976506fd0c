#include "vorn/core/records/clan/clan_meta_data.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/clan/fab_clan.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

void VornClanModule::InviteToClan(const std::string& profileID,
                                  Completion<VornInviteToClanResult> done)
{
    const auto onReply = [done](const FunctionInviteToClanResult& reply) {
        Succeed(done,
                {.ProfileID = reply.ProfileID, .RoleId = reply.RoleId, .Expires = reply.Expires});
    };
    fabClan->InviteToClan(profile->ProfileID(), profileID, onReply, FailWith(done));
}

void VornClanModule::GetProfileInvitations(const std::optional<VornClanConstraints>& constraints,
                                           Completion<VornGetProfileInvationsResult> done)
{
    const auto onReply = [done](const FunctionGetInvationsResult& reply) {
        Succeed(done, {.Invites = reply.Invitations});
    };
    fabClan->GetProfileInvations(profile->ProfileID(), constraints, onReply, FailWith(done));
}

void VornClanModule::AcceptInvite(const std::string& clanID, Completion<VornJoinToClanResult> done)
{
    fabClan->AcceptInvite(profile->ProfileID(), clanID, EnterClan(clanID, true, done),
                          FailWith(done));
}

void VornClanModule::DeclineInvite(const std::string& clanID,
                                   Completion<VornDeclineInviteResult> done)
{
    const auto onReply = [this, clanID, done](const FunctionEmptyResult&) {
        const auto result = Succeeded<VornDeclineInviteResult>({.ClanID = clanID});
        OnDeclineInvation(result);
        done(result);
    };
    fabClan->DeclineInvite(profile->ProfileID(), clanID, {this, onReply}, FailWith(done));
}

void VornClanModule::JoinToClan(const std::string& clanID, Completion<VornJoinToClanResult> done)
{
    fabClan->JoinToClan(profile->ProfileID(), clanID, EnterClan(clanID, false, done),
                        FailWith(done));
}

Completion<FunctionAcceptInvationResult> VornClanModule::EnterClan(
    const std::string& clanID, bool invited, Completion<VornJoinToClanResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(), clanID, invited,
                          done](const FunctionAcceptInvationResult& reply) {
        const auto result =
            Succeeded<VornJoinToClanResult>({.ClanID = clanID, .ClanEntity = reply.ClanEntity});
        if (profile->IsOwn(asker)) {
            SetMembership(clanID, ClanMetaData::MemberRoleID, reply.ClanEntity);
            if (invited) OnProfileAcceptInvation(result);
            OnJoinClan(result);
        }
        done(result);
    };
    return {this, onReply};
}

void VornClanModule::SendJoinRequest(const std::string& clanID, Completion<VornBaseResult> done)
{
    fabClan->SendJoinRequest(profile->ProfileID(), clanID, SucceedWith(done), FailWith(done));
}

void VornClanModule::GetClanJoinRequestsList(
    const std::optional<VornProfileConstraints>& constraints,
    Completion<VornGetClanJoinRequestListResult> done)
{
    const auto onReply = [done](const FunctionGetJoinRequestListResult& reply) {
        Succeed(done, {.RequestList = reply.RequestList});
    };
    fabClan->GetJoinRequestList(profile->ClanID(), constraints, onReply, FailWith(done));
}

void VornClanModule::AcceptProfileJoinRequest(const std::string& profileID,
                                              Completion<VornAcceptDeclineClanRequestResult> done)
{
    const auto onReply = [this, done](const FunctionAcceptJoinRequestResult& reply) {
        const auto result =
            Succeeded<VornAcceptDeclineClanRequestResult>({.ProfileEntity = reply.ProfileEntity});
        OnProfileAccepted(result);
        done(result);
    };
    fabClan->AcceptJoinRequest(profile->ProfileID(), profile->ClanID(), profileID, {this, onReply},
                               FailWith(done));
}

void VornClanModule::DeclineProfileJoinRequest(const std::string& profileID,
                                               Completion<VornAcceptDeclineClanRequestResult> done)
{
    const auto onReply = [this, done](const FunctionAcceptJoinRequestResult&) {
        const auto result = Succeeded<VornAcceptDeclineClanRequestResult>();
        OnProfileDeclined(result);
        done(result);
    };
    fabClan->DeclineJoinRequest(profile->ProfileID(), profile->ClanID(), profileID, {this, onReply},
                                FailWith(done));
}

void VornClanModule::LeaveClan(Completion<VornBaseResult> done)
{
    fabClan->LeaveClan(profile->ProfileID(), profile->ClanID(), ExitClan(false, done),
                       FailWith(done));
}

void VornClanModule::DisbandClan(Completion<VornBaseResult> done)
{
    fabClan->DisbandClan(profile->ProfileID(), profile->ClanID(), ExitClan(true, done),
                         FailWith(done));
}

Completion<FunctionEmptyResult> VornClanModule::ExitClan(bool disbanded,
                                                         Completion<VornBaseResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(), disbanded,
                          done](const FunctionEmptyResult&) {
        if (profile->IsOwn(asker)) {
            SetMembership("", "", std::nullopt);
            OnLeaveClan();
            if (disbanded) OnDisbandClan();
        }
        Succeed(done);
    };
    return {this, onReply};
}

void VornClanModule::GetClanMemberships(const std::string& clanID,
                                        const std::optional<VornProfileConstraints>& constraints,
                                        Completion<VornGetClanMembersResult> done)
{
    const auto onReply = [done](const FunctionGetClanMembersResult& reply) {
        Succeed(done, {.ClanID = reply.ClanID,
                       .AvailableRoles = reply.AvailableRoles,
                       .Members = reply.Members});
    };
    fabClan->GetClanMembers(clanID, constraints, onReply, FailWith(done));
}

void VornClanModule::KickClanMember(const std::string& profileID, Completion<VornBaseResult> done)
{
    fabClan->KickMember(profile->ProfileID(), profile->ClanID(), profileID, SucceedWith(done),
                        FailWith(done));
}

void VornClanModule::ChangeMemberRole(const std::string& profileID, const std::string& roleID,
                                      Completion<VornChangeRoleResult> done)
{
    const auto onReply = [done](const FunctionChangeClanRoleResult& reply) {
        Succeed(done, {.ProfileID = reply.ProfileID, .NewRole = reply.NewRole});
    };
    fabClan->ChangeMemberRole(profile->ProfileID(), profile->ClanID(), profileID, roleID, onReply,
                              FailWith(done));
}

void VornClanModule::GetClanBadge(Completion<VornGetClanBadgeResult> done)
{
    const auto onReply = [done](const FunctionGetClanBadgeResult& reply) {
        Succeed(done,
                {.InvationsCount = reply.InvationsCount, .RequestsCount = reply.RequestsCount});
    };
    fabClan->GetBadge(profile->ProfileID(), onReply, FailWith(done));
}

}  // namespace vorn
