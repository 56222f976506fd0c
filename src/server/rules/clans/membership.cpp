/*
 * Holds the checks and steps that the clan rules share. RequirePermission builds on RequireMember,
 * and both return the caller's membership so that its clan and role can be used without another
 * lookup. EnterClan and ExitClan write memberships and see to it that a clan with members has an
 * owner and that an empty one is deleted.
 */
#include "server/rules/clans/membership.h"

#include <algorithm>

#include "base/text.h"
#include "server/store/messages.h"
#include "vorn/core/records/common/lists.h"

namespace server {
namespace {

// To be called once a member is gone. The highest rank left inherits, the first in the list among
// equals: of ranks 2, 1 and 2, the 1 is promoted. If an admin remains, nothing changes. The first
// role in the title's list must be the admin role.
void PassOnOwnership(const Call& call, const std::string& clanID)
{
    const auto members = store::MembersOf(call.sql, clanID);
    // Must come first, as an empty list has no least element to dereference.
    if (members.empty()) return store::DeleteClan(call.sql, clanID);
    const auto heir = std::ranges::min_element(
        members, {}, [&](const store::Membership& member) { return RankOf(call, member.roleID); });
    if (!vorn::ClanMetaData::IsAdminRole(heir->roleID))
        AssignRole(call, *heir, call.title.clans.RoleList.front());
}

void Announce(const Call& call, const store::Membership& member, std::string_view pattern,
              std::string_view role = {})
{
    const std::string name = RequireAccount(call, member.accountID).displayName;
    // The pattern is known only at run time, so its placeholders are not checked by the compiler.
    // It gets the name first and then the role, which it may leave out.
    const std::string text = fmt::format(fmt::runtime(pattern), name, role);
    store::AddMessage(call.sql,
                      {.chatID = member.clanID, .audienceID = member.clanID, .content = text},
                      call.now);
}

}  // namespace

store::Clan RequireClan(const Call& call, std::string_view clanID)
{
    return Found(store::FindClan(call.sql, clanID), ErrorCode::CLAN_NOT_FOUND);
}

store::Membership RequireMember(const Call& call, std::string_view clanID)
{
    const auto member = store::FindMembership(call.sql, call.caller.id);
    // Being in no clan and being in another one are refused alike.
    Require(member && member->clanID == clanID, ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN);
    return *member;
}

store::Membership RequirePermission(const Call& call, std::string_view clanID,
                                    ClanRolePermission permission)
{
    store::Membership member = RequireMember(call, clanID);
    Require(call.title.clans.HasPermissionForAction(member.roleID, permission),
            ErrorCode::NOT_ENOUGH_RIGHTS);
    return member;
}

// The place in the title's role list, 0 being the highest. An unknown role counts as the last:
// with three roles it gets 2. The list must not be empty.
int RankOf(const Call& call, std::string_view roleID)
{
    const auto& roles = call.title.clans.RoleList;
    const auto* role = vorn::FindBy(roles, &vorn::ClanRoleInfo::RoleID, roleID);
    return static_cast<int>((role ? role : &roles.back()) - roles.data());
}

void RequireNoClan(const Call& call, std::string_view accountID)
{
    Require(!store::FindMembership(call.sql, accountID), ErrorCode::ACTION_BLOCKED,
            accountID == call.caller.id ? "You are already in a clan"
                                        : "This player is already in a clan");
}

void RequireFreePlace(const Call& call, std::string_view clanID)
{
    // With a limit of 50, a clan of 49 has one place left and a clan of 50 has none.
    Require(store::CountMembers(call.sql, clanID) < call.title.clans.GetClanMemberCount(),
            ErrorCode::MAX_MEMBER_REACHED);
}

void EnterClan(const Call& call, const std::string& accountID, const std::string& clanID)
{
    RequireNoClan(call, accountID);
    RequireFreePlace(call, clanID);
    // Counted before the membership is added; afterwards the founder himself would make it 1.
    const bool founds = store::CountMembers(call.sql, clanID) == 0;
    const store::Membership member{
        accountID, clanID,
        founds ? vorn::ClanMetaData::AdminRoleID : vorn::ClanMetaData::MemberRoleID, call.now};
    store::AddMembership(call.sql, member);
    // The player's other invitations and requests are dropped, as he can no longer use them while
    // he is in a clan.
    store::RemoveCandidaciesOf(call.sql, accountID);
    if (!founds && call.title.clans.SendJoinMessage)
        Announce(call, member, vorn::ClanMetaData::JoinMessageTemplate);
}

void ExitClan(const Call& call, const store::Membership& member)
{
    // The order matters: the membership goes first so that PassOnOwnership sees just those who
    // remain, and the message is posted before the clan may be deleted.
    store::RemoveMembership(call.sql, member.accountID);
    if (call.title.clans.SendLeaveMessage)
        Announce(call, member, vorn::ClanMetaData::LeftMessageTemplate);
    PassOnOwnership(call, member.clanID);
}

// Checks no rights, because PassOnOwnership promotes an heir without anyone's permission;
// ChangeRole makes its checks before the call.
void AssignRole(const Call& call, const store::Membership& member, const vorn::ClanRoleInfo& role)
{
    store::SetRole(call.sql, member.accountID, role.RoleID);
    if (call.title.clans.SendChangeRoleMessage)
        Announce(call, member, vorn::ClanMetaData::RoleMessageTemplate, role.DisplayName);
}

}  // namespace server
