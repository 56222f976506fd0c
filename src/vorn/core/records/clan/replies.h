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
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// Reply of "CreateClan".
struct FunctionCreateClanResult {
    std::string ClanID;
    std::string GroupID;
    std::optional<vorn::ClanEntity> ClanEntity;

    RECORD_FIELDS(ClanID, GroupID, ClanEntity)
};

/// Reply of "GetClanEntity" and related calls.
struct FunctionGetClanEntityResult {
    std::optional<vorn::ClanEntity> ClanEntity;

    RECORD_FIELDS(ClanEntity)
};

/// Reply of "AcceptClanInvation" and "JoinToClan".
struct FunctionAcceptInvationResult {
    std::string ClanID;
    std::optional<vorn::ClanEntity> ClanEntity;

    RECORD_FIELDS(ClanID, ClanEntity)
};

/// Reply of "AcceptClanJoinRequest".
struct FunctionAcceptJoinRequestResult {
    vorn::ProfileEntity ProfileEntity;

    RECORD_FIELDS(ProfileEntity)
};

/// Reply of "InviteToClan".
struct FunctionInviteToClanResult {
    std::string ProfileID;
    std::string RoleId;
    base::DateTime Expires;

    RECORD_FIELDS(ProfileID, RoleId, Expires)
};

/// Reply of "GetProfileInvations".
struct FunctionGetInvationsResult {
    std::vector<ClanInvitationInfo> Invitations;

    RECORD_FIELDS(Invitations)
};

/// Reply of "GetClanJoinRequestList".
struct FunctionGetJoinRequestListResult {
    std::vector<ClanRequestInfo> RequestList;

    RECORD_FIELDS(RequestList)
};

/// Reply of "GetClanMembers".
struct FunctionGetClanMembersResult {
    std::string ClanID;
    std::vector<ClanRoleInfo> AvailableRoles;
    std::vector<ClanMember> Members;

    RECORD_FIELDS(ClanID, AvailableRoles, Members)
};

/// Reply of "ChangeClanMemberRole".
struct FunctionChangeClanRoleResult {
    std::string ProfileID;
    ClanRoleInfo NewRole;

    RECORD_FIELDS(ProfileID, NewRole)
};

/// Reply of "GetClanBadge".
struct FunctionGetClanBadgeResult {
    int InvationsCount = 0;
    int RequestsCount = 0;

    RECORD_FIELDS(InvationsCount, RequestsCount)
};

/// Reply of "GetClanCustomData".
struct FunctionCustomDataResult {
    std::string ClanID;
    base::OrderedMap<std::string, std::string> CustomData;

    RECORD_FIELDS(ClanID, CustomData)
};

/// Reply of "GetTasksForClan" and "ResetClanTasks".
struct FunctionClanTasksResult {
    std::vector<VornClanTask> Tasks;
    std::optional<base::DateTime> NextResetDate;

    RECORD_FIELDS(Tasks, NextResetDate)
};

/// Answer of `GetClanFullInformation`; the cloud function replies with it too.
struct VornGetClanFullInfoResult : VornBaseResult {
    ClanFullInfo Info;

    DERIVED_RECORD_FIELDS(VornBaseResult, Info)
};

/// Answer of `TransferItemFromProfileToClan` and `TransferItemFromClanToProfile`; the cloud
/// function replies with it too.
struct VornClanTransferItemResult : VornBaseResult {
    std::string ProfileID;
    std::string ClanID;
    std::string ItemInstanceID;
    std::string TransferID;  ///< The backend's id of the transfer.

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, ClanID, ItemInstanceID, TransferID)
};

}  // namespace vorn
