#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/clan/clan_role.h"
#include "vorn/core/records/profile/level.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// A clan with everything that its screen shows.
struct ClanFullInfo {
    std::string ClanID;
    std::string ClanGroupID;
    std::string DisplayName;
    std::string Description;
    int MembersCount = 0;
    std::optional<vorn::LevelInfo> LevelInfo;
    std::optional<ClanAvatarInfo> AvatarInfo;
    ClanVisibility Visibility = ClanVisibility::OPEN;
    std::vector<ClanRoleInfo> RolesList;  ///< In rank order.
    base::OrderedMap<std::string, std::string> CustomData;

    RECORD_FIELDS(ClanID, ClanGroupID, DisplayName, Description, MembersCount, LevelInfo,
                  AvatarInfo, Visibility, RolesList, CustomData)
};

/// A member with their role.
struct ClanMember {
    std::string ProfileID;
    std::string RoleID;
    std::string RoleName;
    vorn::ProfileEntity ProfileEntity;

    RECORD_FIELDS(ProfileID, RoleID, RoleName, ProfileEntity)
};

/// A player's request to join.
struct ClanRequestInfo {
    std::string ProfileID;
    base::DateTime Expires;
    vorn::ProfileEntity ProfileEntity;

    RECORD_FIELDS(ProfileID, Expires, ProfileEntity)
};

/// An invitation that the player has received.
struct ClanInvitationInfo {
    std::string ClanID;
    base::DateTime Expires;
    vorn::ClanEntity ClanEntity;

    RECORD_FIELDS(ClanID, Expires, ClanEntity)
};

}  // namespace vorn
