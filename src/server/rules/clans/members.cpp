/*
 * Brings players into clans and out of them, and changes their roles. There are three ways in:
 * joining an open clan, accepting an invitation, and having a request accepted; all end in
 * EnterClan, which checks again that the player has no clan and that a place is free. Invitations
 * and requests are both stored as candidacies, and accepting or declining one takes it away. Kick
 * and ChangeRole compare ranks, where 0 is the highest.
 */
#include <algorithm>

#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/common/entities.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/clan/functions.h"

namespace server {
namespace {

using store::CandidacyKind;
using vorn::FunctionAcceptJoinRequest;
using vorn::FunctionClanRequest;
using vorn::FunctionEmptyResult;

// Runs from the moment of sending: an invitation sent on a Monday at noon expires the next Monday
// at noon.
constexpr std::chrono::days kCandidacyLifetime{7};
// Applies to the invitations waiting for one player and, separately, to the requests waiting at
// one clan.
constexpr std::size_t kMaxOpenCandidacies = 100;

// The clan is described after the entry, so the reply already shows the caller in it.
vorn::FunctionAcceptInvationResult EnterAsCaller(const Call& call, const std::string& clanID)
{
    EnterClan(call, call.caller.id, clanID);
    return {clanID, DescribeClan(call, clanID, vorn::VornClanConstraints::Full())};
}

void TakeInvitation(const Call& call, const std::string& clanID)
{
    // Sought under the caller's own id, so nobody can use or decline another's invitation. The
    // time is passed because a candidacy expires.
    Require(
        store::TakeCandidacy(call.sql, CandidacyKind::Invitation, clanID, call.caller.id, call.now),
        ErrorCode::NOT_ENOUGH_RIGHTS, "You have no invitation from this clan");
}

void TakeRequest(const Call& call, const FunctionAcceptJoinRequest& request)
{
    // Checked before the request is taken, so that a member without the right cannot use it up.
    // Accepting and declining need the same permission, as both come through here.
    RequirePermission(call, request.ClanID, ClanRolePermission::ACCEPT_JOIN_REQUEST);
    RequireValid(store::TakeCandidacy(call.sql, CandidacyKind::Request, request.ClanID,
                                      request.ProfileIDToJoin, call.now),
                 "This request is no longer open");
}

vorn::FunctionAcceptInvationResult Join(const Call& call, const FunctionClanRequest& request)
{
    // A clan that admits by request is refused here as well; SendRequest is the way into it.
    Require(RequireClan(call, request.ClanID).visibility == vorn::ClanVisibility::OPEN,
            ErrorCode::CLAN_IS_CLOSED);
    return EnterAsCaller(call, request.ClanID);
}

vorn::FunctionInviteToClanResult Invite(const Call& call, const vorn::FunctionIDRequest& request)
{
    // The request's ID names the player invited, so the clan can only be the one the caller is in.
    const std::string clanID = Found(store::FindMembership(call.sql, call.caller.id),
                                     ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN)
                                   .clanID;
    RequirePermission(call, clanID, ClanRolePermission::SEND_INVITE);
    // An unknown player is refused by RequireAccount before an invitation to nobody could be
    // stored.
    RequireNoClan(call, RequireAccount(call, request.ID).id);
    // This reserves nothing. The clan may fill up before the player answers, and EnterClan then
    // refuses.
    RequireFreePlace(call, clanID);
    const store::Candidacy invitation{clanID, CandidacyKind::Invitation, request.ID,
                                      call.now + kCandidacyLifetime};
    // Saved before the count, so the count includes this one: 100 waiting pass, 101 are refused.
    // The refusal thus comes after a write and relies on the transaction to undo it.
    store::SaveCandidacy(call.sql, invitation);
    Require(store::InvitationsFor(call.sql, request.ID, call.now).size() <= kMaxOpenCandidacies,
            ErrorCode::ACTION_BLOCKED, "This player has too many invitations waiting");
    return {request.ID, vorn::ClanMetaData::MemberRoleID, invitation.expires};
}

vorn::FunctionGetInvationsResult GetInvitations(const Call& call,
                                                const vorn::FunctionGetInvationsRequest& request)
{
    vorn::FunctionGetInvationsResult result;
    for (const store::Candidacy& open : store::InvitationsFor(call.sql, call.caller.id, call.now)) {
        result.Invitations.push_back(
            {open.clanID, open.expires, DescribeClan(call, open.clanID, request.Constraints)});
    }
    return result;
}

vorn::FunctionAcceptInvationResult AcceptInvitation(const Call& call,
                                                    const FunctionClanRequest& request)
{
    // Must come before the entry, because EnterClan removes the player's candidacies and none
    // would be left to take.
    TakeInvitation(call, request.ClanID);
    return EnterAsCaller(call, request.ClanID);
}

FunctionEmptyResult DeclineInvitation(const Call& call, const FunctionClanRequest& request)
{
    TakeInvitation(call, request.ClanID);
    return {};
}

FunctionEmptyResult SendRequest(const Call& call, const FunctionClanRequest& request)
{
    const store::Clan clan = RequireClan(call, request.ClanID);
    RequireValid(clan.visibility == vorn::ClanVisibility::BY_REQUEST,
                 "This clan is open: you can join it at once");
    RequireNoClan(call, call.caller.id);
    RequireFreePlace(call, clan.id);
    // Saved and then counted as in Invite, but the limit here is on what waits at the clan, not on
    // what the player has sent.
    store::SaveCandidacy(
        call.sql, {clan.id, CandidacyKind::Request, call.caller.id, call.now + kCandidacyLifetime});
    Require(store::RequestsTo(call.sql, clan.id, call.now).size() <= kMaxOpenCandidacies,
            ErrorCode::ACTION_BLOCKED, "This clan has too many requests waiting");
    return {};
}

vorn::FunctionGetJoinRequestListResult GetRequests(
    const Call& call, const vorn::FunctionGetClanProfilesRequest& request)
{
    // Any member may see who is waiting; deciding on a request takes a permission, checked in
    // TakeRequest.
    RequireMember(call, request.ClanID);
    vorn::FunctionGetJoinRequestListResult result;
    for (const store::Candidacy& open : store::RequestsTo(call.sql, request.ClanID, call.now)) {
        result.RequestList.push_back({open.accountID, open.expires,
                                      DescribeProfile(call, open.accountID, request.Constraints)});
    }
    return result;
}

vorn::FunctionAcceptJoinRequestResult AcceptRequest(const Call& call,
                                                    const FunctionAcceptJoinRequest& request)
{
    // Taken first for the same reason as an invitation. It also proves that the caller acts for
    // this very clan, so the entry below needs no further check of rights.
    TakeRequest(call, request);
    EnterClan(call, request.ProfileIDToJoin, request.ClanID);
    return {DescribeProfile(call, request.ProfileIDToJoin, std::nullopt)};
}

vorn::FunctionAcceptJoinRequestResult DeclineRequest(const Call& call,
                                                     const FunctionAcceptJoinRequest& request)
{
    TakeRequest(call, request);
    // The player is described though he stays out, since the reply has the same form as for an
    // accepted request.
    return {DescribeProfile(call, request.ProfileIDToJoin, std::nullopt)};
}

/// Succeeds for a player who is already out, so that one who was kicked can close the window.
FunctionEmptyResult Leave(const Call& call, const FunctionClanRequest& request)
{
    // A request that names another clan than the player's present one changes nothing, so a late
    // or repeated call cannot take him out of a clan he has joined since.
    const auto member = store::FindMembership(call.sql, call.caller.id);
    if (member && member->clanID == request.ClanID) ExitClan(call, *member);
    return {};
}

// Refuses unless the player is in the actor's clan and stands strictly below him. A greater number
// is a lower rank: an actor of rank 1 may act on rank 2, but not on another 1 or on 0. Returns the
// player's membership for the step that follows.
store::Membership RequireSubordinate(const Call& call, const store::Membership& actor,
                                     const std::string& accountID)
{
    const auto member = store::FindMembership(call.sql, accountID);
    Require(member && member->clanID == actor.clanID, ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN,
            "This player is not in your clan");
    Require(RankOf(call, member->roleID) > RankOf(call, actor.roleID),
            ErrorCode::NOT_ENOUGH_RIGHTS);
    return *member;
}

FunctionEmptyResult Kick(const Call& call, const vorn::FunctionKickClanMemberRequest& request)
{
    const auto actor = RequirePermission(call, request.ClanID, ClanRolePermission::KICK_MEMBER);
    // Nobody can kick himself, as his own rank is not below itself; Leave is the way out.
    ExitClan(call, RequireSubordinate(call, actor, request.ProfileIDToKick));
    return {};
}

/// Members may also step down themselves, as long as the clan keeps an owner.
vorn::FunctionChangeClanRoleResult ChangeRole(const Call& call,
                                              const vorn::FunctionChangeRoleRequest& request)
{
    const auto actor = RequirePermission(call, request.ClanID, ClanRolePermission::CHANGE_ROLE);
    // The actor is let through separately, because he would fail the test for a subordinate.
    const auto member = request.ProfileIDToChange == actor.accountID
                            ? actor
                            : RequireSubordinate(call, actor, request.ProfileIDToChange);
    const auto& role = Found(
        vorn::FindBy(call.title.clans.RoleList, &vorn::ClanRoleInfo::RoleID, request.NewRoleID),
        ErrorCode::INVALID_INPUT, "There is no such role");
    // A role may be given up to the actor's own rank and no higher: rank 1 can hand out 1 or 2 but
    // not 0, while an owner can make another owner.
    Require(RankOf(call, role.RoleID) >= RankOf(call, actor.roleID), ErrorCode::NOT_ENOUGH_RIGHTS);
    // Giving the same role again would write nothing new and could still post a message in the
    // chat.
    if (role.RoleID != member.roleID) AssignRole(call, member, role);

    // Read after the change, so the test is on the outcome: one of two owners may step down, the
    // last may not. The role is already written when this refuses, so the transaction must undo
    // it.
    const auto members = store::MembersOf(call.sql, actor.clanID);
    Require(
        std::ranges::any_of(members, vorn::ClanMetaData::IsAdminRole, &store::Membership::roleID),
        ErrorCode::ACTION_BLOCKED, "Make someone else an owner first");
    return {member.accountID, role};
}

/// By rank, then by seniority.
vorn::FunctionGetClanMembersResult GetMembers(const Call& call,
                                              const vorn::FunctionGetClanProfilesRequest& request)
{
    const auto& roles = call.title.clans.RoleList;
    auto members = store::MembersOf(call.sql, RequireClan(call, request.ClanID).id);
    // A stable sort keeps equal ranks in the order in which MembersOf gave them, so seniority
    // rests on that order.
    std::ranges::stable_sort(
        members, {}, [&](const store::Membership& member) { return RankOf(call, member.roleID); });

    vorn::FunctionGetClanMembersResult result{request.ClanID, roles};
    for (const store::Membership& member : members) {
        // A rank is also an index into the role list. RankOf gives the last role for an unknown
        // id, so the index stays in range and the reply names a role that is in the list sent with
        // it.
        const vorn::ClanRoleInfo& role = roles[RankOf(call, member.roleID)];
        result.Members.push_back({member.accountID, role.RoleID, role.DisplayName,
                                  DescribeProfile(call, member.accountID, request.Constraints)});
    }
    return result;
}

vorn::FunctionGetClanBadgeResult GetBadge(const Call& call, const vorn::FunctionBaseRequest&)
{
    const auto member = store::FindMembership(call.sql, call.caller.id);
    const auto invitations = store::InvitationsFor(call.sql, call.caller.id, call.now).size();
    // A player without a clan has no requests to show, but his invitations are counted all the
    // same.
    const auto requests = member ? store::RequestsTo(call.sql, member->clanID, call.now).size() : 0;
    return {static_cast<int>(invitations), static_cast<int>(requests)};
}

}  // namespace

void AddClanMemberOperations(Operations& operations)
{
    operations.Writes(functions::JoinToClanMethod, Join);
    operations.Writes(functions::InviteToClanMethod, Invite);
    operations.Reads(functions::GetProfileInvationsMethod, GetInvitations);
    operations.Writes(functions::AcceptClanInvationMethod, AcceptInvitation);
    operations.Writes(functions::DeclineClanInvationMethod, DeclineInvitation);
    operations.Writes(functions::SendClanJoinRequestMethod, SendRequest);
    operations.Reads(functions::GetClanJoinRequestListMethod, GetRequests);
    operations.Writes(functions::AcceptClanJoinRequestMethod, AcceptRequest);
    operations.Writes(functions::DeclineClanJoinRequestMethod, DeclineRequest);
    operations.Writes(functions::LeaveClanMethod, Leave);
    operations.Writes(functions::KickClanMemberMethod, Kick);
    operations.Writes(functions::ChangeClanMemberRoleMethod, ChangeRole);
    // The list of members is open to Anyone; the other operations here act for the caller.
    operations.Reads(functions::GetClanMembersMethod, GetMembers, Subject::Anyone);
    operations.Reads(functions::GetClanBadgeMethod, GetBadge);
}

}  // namespace server
