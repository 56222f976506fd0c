#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/record.h"

namespace vorn {

/// What a role lets its members do.
NAMED_ENUM(ClanRolePermission, KICK_MEMBER, SEND_INVITE, ACCEPT_JOIN_REQUEST,
           CLAIM_CLAN_INVENTORY_ITEM, PUT_TO_CLAN_INVENTORY, CHANGE_ROLE, OPEN_RAID,
           JOIN_TOURNAMENT, CHANGE_META_DATA, DISBAND_CLAN, UPDATE_STATISTICS, ADD_TASKS_POINTS);

/// One role of a clan.
struct ClanRoleInfo {
    std::string RoleID;
    std::string DisplayName;
    std::vector<ClanRolePermission> RolePermissions;

    RECORD_FIELDS(RoleID, DisplayName, RolePermissions)
};

}  // namespace vorn
