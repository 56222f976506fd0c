#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/account.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// Parameter of "CreateClan".
struct FunctionCreateClanRequest : FunctionBaseRequest {
    std::string EntityID;  ///< The player's backend entity id.
    std::string DisplayName;
    std::string Description;
    ClanVisibility Visibility = ClanVisibility::OPEN;
    base::OrderedMap<std::string, std::string> CustomData;
    std::optional<ClanAvatarInfo> AvatarInfo;

    bool IsValid() const { return !DisplayName.empty() && !ProfileID.empty() && !EntityID.empty(); }

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EntityID, DisplayName, Description, Visibility,
                          CustomData, AvatarInfo)
};

/// Parameter of "GetClanEntity" and "GetClanOfProfile".
struct GetClanEntityRequest : FunctionBaseRequest {
    std::string ClanID;
    std::optional<VornClanConstraints> Constraints;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, Constraints)
};

/// Parameter of "SendClanJoinRequest" and related calls.
struct FunctionClanRequest : FunctionBaseRequest {
    std::string ClanID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID)
};

/// Parameter of "GetProfileInvations".
struct FunctionGetInvationsRequest : FunctionBaseRequest {
    std::optional<VornClanConstraints> Constraints;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Constraints)
};

/// Parameter of "GetClanJoinRequestList" and "GetClanMembers".
struct FunctionGetClanProfilesRequest : FunctionBaseRequest {
    std::string ClanID;
    std::optional<VornProfileConstraints> Constraints;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, Constraints)
};

/// Parameter of "AcceptClanJoinRequest" and "DeclineClanJoinRequest".
struct FunctionAcceptJoinRequest : FunctionBaseRequest {
    std::string ProfileIDToJoin;  ///< The applicant.
    std::string ClanID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ProfileIDToJoin, ClanID)
};

/// Parameter of "KickClanMember".
struct FunctionKickClanMemberRequest : FunctionBaseRequest {
    std::string ProfileIDToKick;
    std::string ClanID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ProfileIDToKick, ClanID)
};

/// Parameter of "ChangeClanMemberRole".
struct FunctionChangeRoleRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string ProfileIDToChange;
    std::string NewRoleID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, ProfileIDToChange, NewRoleID)
};

/// Parameter of "UpdateClanDisplayName" and related calls.
struct FunctionUpdateClanMetaDataRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string DisplayName;
    std::string Description;
    ClanVisibility Visibility = ClanVisibility::OPEN;
    std::optional<ClanAvatarInfo> AvatarInfo;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, DisplayName, Description, Visibility,
                          AvatarInfo)
};

/// Parameter of "UpdateClanCustomData".
struct FunctionUpdateCustomDataRequest : FunctionBaseRequest {
    std::string ClanID;
    base::OrderedMap<std::string, std::string>
        UpdateRequest;  ///< The custom-data entries to write.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, UpdateRequest)
};

/// Parameter of "AddExperienceToClan".
struct FunctionAddClanExpRequest : FunctionBaseRequest {
    std::string ClanID;
    int ExpToAdd = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, ExpToAdd)
};

/// Parameter of "AddClanVirtualCurrency" and "SubtractClanVirtualCurrency".
struct FunctionChangeClanCurrencyRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string Code;
    int Amount = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, Code, Amount)
};

/// Parameter of "GrantItemsToClan".
struct GrantItemsToClanRequest : FunctionBaseRequest {
    std::string ClanID;
    std::vector<std::string> ItemsIDs;
    bool ContainPack = false;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, ItemsIDs, ContainPack)
};

/// Parameter of "TransferItemFromProfileToClan" and "TransferItemFromClanToProfile".
struct FunctionClanTransferItemRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string ItemInstanceID;
    std::optional<services::Session> ProfileAuthContext;  ///< Ignored by the server; never log it.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, ItemInstanceID, ProfileAuthContext)
};

/// Parameter of "GetTasksForClan" and "ResetClanTasks".
struct FunctionClanTasksRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string TaskID;
    std::string TasksPoolID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, TaskID, TasksPoolID)
};

/// Parameter of "AddClanTaskPoints".
struct FunctionModifyClanTasksPointsRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string TasksPoolID;
    std::string TaskID;
    int Points = 0;
    ModifyMethod Method = ModifyMethod::ADD;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, TasksPoolID, TaskID, Points, Method)
};

}  // namespace vorn
