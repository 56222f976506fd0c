/*
 * Holds the clan settings that the backend stores, with the fixed ids, default names and limits
 * that go with them. Role order in the list is the rank order, and the methods for adding and
 * moving roles work by position. Permissions are kept inside each role, except that the owner is
 * recognised by id and may do everything. Reading roles through the getters can fill in the
 * defaults, so those getters are not const.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/clan/clan_role.h"
#include "vorn/core/records/profile/level_table.h"

namespace vorn {

/// The backend's clan configuration: size, chat announcements, levels and roles.
struct ClanMetaData {
    static constexpr int MaxClanMemberCount = 100;
    static constexpr int DefaultClanMemberCount = 20;
    // This id and the next are compared exactly, including case, to recognise the default roles.
    // Changing one would make stored roles with the old id count as custom ones.
    static constexpr char AdminRoleID[] = "admins";
    static constexpr char MemberRoleID[] = "members";
    static constexpr char DefaultAdminDisplayName[] = "Owner";
    static constexpr char DefaultMemberDisplayName[] = "Member";
    static constexpr char JoinMessageTemplate[] = "Player {0} has joined the clan";
    static constexpr char LeftMessageTemplate[] = "Player {0} has left the clan";
    // The first placeholder is the player and the second the new role.
    static constexpr char RoleMessageTemplate[] = "The player role of {0} has been changed to {1}";

    int ClanMemberCount = 0;  ///< Below 1 means the default.
    bool SendJoinMessage = false;
    bool SendLeaveMessage = false;
    bool SendChangeRoleMessage = false;
    bool DisplayNameProfanityCheck = false;
    ClanLevelTable LevelTable;
    // May be empty until GetRoleList is called. AddNewRole does nothing in that state.
    std::vector<ClanRoleInfo> RoleList;  ///< The owner first, the plain member last.

    int GetClanMemberCount() const;
    ClanLevelTable& GetLevelTable() { return LevelTable; }

    /// The roles; an empty list is first filled with the two default ones.
    std::vector<ClanRoleInfo>& GetRoleList();
    // Returns a copy without the two default roles; changing it does not affect the configuration.
    std::vector<ClanRoleInfo> GetCustomRoleList();
    // Looks at the id alone, so it works whether or not the list holds the role.
    static bool IsAdminRole(std::string_view roleID) { return roleID == AdminRoleID; }
    static bool IsDefaultRole(std::string_view roleID);
    void AddNewRole(const std::string& roleID);
    void RemoveRole(std::string_view roleID);
    void MoveRoleUp(std::string_view roleID);
    void MoveRoleDown(std::string_view roleID);

    // Being const, it cannot fill in the default roles: with an empty list, everyone but the owner
    // is refused.
    bool HasPermissionForAction(std::string_view roleID, ClanRolePermission permission) const;
    // Does nothing for the owner or for an unknown role, and gives no sign of it.
    void AddPermissionForAction(std::string_view roleID, ClanRolePermission permission);
    void RemovePermissionForAction(std::string_view roleID, ClanRolePermission permission);

    RECORD_FIELDS(ClanMemberCount, SendJoinMessage, SendLeaveMessage, SendChangeRoleMessage,
                  DisplayNameProfanityCheck, LevelTable, RoleList)
};

}  // namespace vorn
