/*
 * Applies the rules for clan size, roles and permissions to the stored configuration. Roles live
 * in one ordered list and are looked up by id for each operation; an unknown id changes nothing
 * and grants nothing. The default roles are created on demand by GetRoleList, while the other
 * methods work on the list as it stands, so call GetRoleList first when the list may be empty.
 */
#include "vorn/core/records/clan/clan_meta_data.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {
namespace {

// A template so that const and non-const callers share one lookup: a const list yields a pointer
// to const. The result is null when no role has the id.
template <class Roles>
auto* FindRole(Roles& roles, std::string_view roleID)
{
    return FindBy(roles, &ClanRoleInfo::RoleID, roleID);
}

}  // namespace

int ClanMetaData::GetClanMemberCount() const
{
    // With 0 stored the size is 20, with 50 it is 50, and with 250 it is cut to 100.
    if (ClanMemberCount < 1) return DefaultClanMemberCount;
    return std::min(ClanMemberCount, MaxClanMemberCount);
}

std::vector<ClanRoleInfo>& ClanMetaData::GetRoleList()
{
    // Writes the defaults into the configuration itself, so they are included when the record is
    // stored later.
    if (RoleList.empty()) {
        RoleList = {{AdminRoleID, DefaultAdminDisplayName},
                    {MemberRoleID, DefaultMemberDisplayName}};
    }
    return RoleList;
}

std::vector<ClanRoleInfo> ClanMetaData::GetCustomRoleList()
{
    // Plain auto makes a copy, so the erase below leaves the stored list intact. The call may
    // still fill an empty list.
    auto roles = GetRoleList();
    std::erase_if(roles, [](const ClanRoleInfo& role) { return IsDefaultRole(role.RoleID); });
    return roles;
}

bool ClanMetaData::IsDefaultRole(std::string_view roleID)
{
    return roleID == AdminRoleID || roleID == MemberRoleID;
}

void ClanMetaData::AddNewRole(const std::string& roleID)
{
    // The test for an empty list also protects the insert, as begin() + 1 would lie past the end.
    if (roleID.empty() || RoleList.empty() || FindRole(RoleList, roleID)) return;
    // New roles go right below the first one. Adding a and then b to admins, members gives admins,
    // b, a, members.
    RoleList.insert(RoleList.begin() + 1, ClanRoleInfo{roleID});
}

void ClanMetaData::RemoveRole(std::string_view roleID)
{
    if (roleID.empty() || IsDefaultRole(roleID)) return;
    if (const auto* role = FindRole(RoleList, roleID)) EraseFirst(RoleList, *role);
}

void ClanMetaData::MoveRoleUp(std::string_view roleID)
{
    ClanRoleInfo* role = FindRole(RoleList, roleID);
    // The null test comes first because front() needs a non-empty list. In admins, a, b, members,
    // moving b up gives admins, b, a, members, while a stays where it is at index 1.
    if (role && role - &RoleList.front() >= 2) std::swap(*role, *(role - 1));
}

void ClanMetaData::MoveRoleDown(std::string_view roleID)
{
    ClanRoleInfo* role = FindRole(RoleList, roleID);
    // Needs at least two places between the role and the end, so the last slot is not touched.
    if (role && &RoleList.back() - role >= 2) std::swap(*role, *(role + 1));
}

bool ClanMetaData::HasPermissionForAction(std::string_view roleID,
                                          ClanRolePermission permission) const
{
    // The owner passes before the list is read, so this holds even with an empty list or no stored
    // permissions.
    if (IsAdminRole(roleID)) return true;
    const ClanRoleInfo* role = FindRole(RoleList, roleID);
    return role && Contains(role->RolePermissions, permission);
}

void ClanMetaData::AddPermissionForAction(std::string_view roleID, ClanRolePermission permission)
{
    ClanRoleInfo* role = FindRole(RoleList, roleID);
    // The owner's stored permissions are left alone, since HasPermissionForAction does not consult
    // them.
    if (role && !IsAdminRole(roleID)) AddOnce(role->RolePermissions, permission);
}

void ClanMetaData::RemovePermissionForAction(std::string_view roleID, ClanRolePermission permission)
{
    ClanRoleInfo* role = FindRole(RoleList, roleID);
    if (role && !IsAdminRole(roleID)) EraseFirst(role->RolePermissions, permission);
}

}  // namespace vorn
