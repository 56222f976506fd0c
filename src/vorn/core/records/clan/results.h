#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/clan/clan_role.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// Query of `CreateClan`.
struct VornCreateClanRequest {
    std::string DisplayName;
    std::string Description;
    ClanVisibility Visibility = ClanVisibility::OPEN;
    base::OrderedMap<std::string, std::string> CustomData;
    std::optional<ClanAvatarInfo> AvatarInfo;

    RECORD_FIELDS(DisplayName, Description, Visibility, CustomData, AvatarInfo)
};

/// Answer of `CreateClan`.
struct VornCreateClanResult : VornBaseResult {
    std::string ClanID;
    std::string GroupID;  ///< The backend group id of the clan.
    std::optional<vorn::ClanEntity> ClanEntity;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanID, GroupID, ClanEntity)
};

/// Answer of `GetClanEntity` and related calls.
struct VornGetClanEntityResult : VornBaseResult {
    std::optional<vorn::ClanEntity> ClanEntity;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanEntity)
};

/// Answer of `GetClanMemberships`.
struct VornGetClanMembersResult : VornBaseResult {
    std::string ClanID;
    std::vector<ClanRoleInfo> AvailableRoles;
    std::vector<ClanMember> Members;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanID, AvailableRoles, Members)
};

/// Answer of `GetClanJoinRequestsList`.
struct VornGetClanJoinRequestListResult : VornBaseResult {
    std::vector<ClanRequestInfo> RequestList;

    DERIVED_RECORD_FIELDS(VornBaseResult, RequestList)
};

/// Answer of `GetProfileInvitations`.
struct VornGetProfileInvationsResult : VornBaseResult {
    std::vector<ClanInvitationInfo> Invites;

    DERIVED_RECORD_FIELDS(VornBaseResult, Invites)
};

/// Answer of `InviteToClan`.
struct VornInviteToClanResult : VornBaseResult {
    std::string ProfileID;   ///< The invited profile.
    std::string RoleId;      ///< The role offered.
    base::DateTime Expires;  ///< End of the invitation.

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, RoleId, Expires)
};

/// Answer of `JoinToClan` and `AcceptInvite`.
struct VornJoinToClanResult : VornBaseResult {
    std::string ClanID;
    std::optional<vorn::ClanEntity> ClanEntity;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanID, ClanEntity)
};

/// Answer of `DeclineInvite`.
struct VornDeclineInviteResult : VornBaseResult {
    std::string ClanID;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanID)
};

/// Answer of `AcceptProfileJoinRequest` and `DeclineProfileJoinRequest`.
struct VornAcceptDeclineClanRequestResult : VornBaseResult {
    vorn::ProfileEntity ProfileEntity;  ///< The applicant.

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileEntity)
};

/// Answer of `ChangeMemberRole`.
struct VornChangeRoleResult : VornBaseResult {
    std::string ProfileID;
    ClanRoleInfo NewRole;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, NewRole)
};

/// Answer of `GetClanBadge`.
struct VornGetClanBadgeResult : VornBaseResult {
    int InvationsCount = 0;  ///< Invitations waiting for the player.
    int RequestsCount = 0;   ///< Join requests waiting for the clan.

    DERIVED_RECORD_FIELDS(VornBaseResult, InvationsCount, RequestsCount)
};

/// Answer of `GetClanCustomData`.
struct VornGetClanCustomDataResult : VornBaseResult {
    std::string ClanID;
    base::OrderedMap<std::string, std::string> CustomData;

    DERIVED_RECORD_FIELDS(VornBaseResult, ClanID, CustomData)
};

/// Answer of `GetTasksForClan` and `ResetTasksForClan`.
struct VornGetTasksForClanResult : VornBaseResult {
    std::vector<VornClanTask> Tasks;
    std::optional<base::DateTime> ResetDate;

    DERIVED_RECORD_FIELDS(VornBaseResult, Tasks, ResetDate)
};

/// Answer of `AddTaskPoint` and `AddTaskPoints`.
struct VornModifyClanTaskPointsResult : VornBaseResult {
    VornClanTask Task;          ///< The task after the change.
    bool CompleteTask = false;  ///< The task became complete.
    bool CompleteTier = false;  ///< A tier became complete.
    std::optional<GrantRewardResult> ReceivedReward;

    DERIVED_RECORD_FIELDS(VornBaseResult, Task, CompleteTask, CompleteTier, ReceivedReward)
};

}  // namespace vorn
