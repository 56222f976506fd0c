#pragma once

#include <string>
#include <string_view>

#include "server/rules/call.h"
#include "server/store/clans.h"

namespace server {

using vorn::ClanRolePermission;

store::Clan RequireClan(const Call& call, std::string_view clanID);
/// The caller's place in that clan; a refusal for anyone outside it.
store::Membership RequireMember(const Call& call, std::string_view clanID);
store::Membership RequirePermission(const Call& call, std::string_view clanID,
                                    ClanRolePermission permission);
/// The role's place in the title's list: 0 for the owner. One that was removed ranks last.
int RankOf(const Call& call, std::string_view roleID);
void RequireNoClan(const Call& call, std::string_view accountID);
void RequireFreePlace(const Call& call, std::string_view clanID);
/// The first to enter a clan is its owner. Entering ends all of a player's other candidacies.
void EnterClan(const Call& call, const std::string& accountID, const std::string& clanID);
/// The last owner's role passes to the next in rank and seniority; an empty clan is deleted.
void ExitClan(const Call& call, const store::Membership& member);
void AssignRole(const Call& call, const store::Membership& member, const vorn::ClanRoleInfo& role);

}  // namespace server
