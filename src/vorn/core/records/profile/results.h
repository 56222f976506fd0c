#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/account.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/profile/avatar.h"
#include "vorn/core/records/profile/level.h"
#include "vorn/core/records/profile/level_table.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/core/records/profile/profile_parts.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Query of `GetProfileDetail`.
struct VornGetProfileRequest : VornBaseRequest {
    std::optional<VornProfileConstraints> Constraints;

    DERIVED_RECORD_FIELDS(VornBaseRequest, Constraints)
};

/// Query of `GetProfilesDetails`.
struct VornGetProfilesRequest {
    std::vector<std::string> ProfilesIDs;
    std::optional<VornProfileConstraints> Constraints;

    RECORD_FIELDS(ProfilesIDs, Constraints)
};

/// Query of `BanProfile`.
struct VornBanProfileRequest : VornBaseRequest {
    std::string ProfileIDToBan;
    std::string Reason;
    std::uint32_t BanHours = 0;  ///< Length of the ban.

    DERIVED_RECORD_FIELDS(VornBaseRequest, ProfileIDToBan, Reason, BanHours)
};

/// Answer of `GetProfileDetail` and `GetProfileDetailByDisplayName`.
struct VornGetProfileResult : VornBaseResult {
    std::string ProfileID;
    std::string DisplayName;
    std::string ClanID;  ///< Empty outside a clan.
    std::optional<AvatarInfo> Avatar;
    std::optional<EntityLevelInfo> Level;
    std::optional<StatisticsInfo> Statistics;
    std::optional<DataInfo> ProfileData;
    std::optional<OnlineStatusData> OnlineStatus;
    std::optional<vorn::ClanEntity> ClanEntity;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID, DisplayName, ClanID, Avatar, Level, Statistics,
                          ProfileData, OnlineStatus, ClanEntity)
};

/// Answer of `GetProfilesDetails`.
struct VornGetProfilesResult : VornBaseResult {
    base::OrderedMap<std::string, ProfileEntity> Profiles;

    DERIVED_RECORD_FIELDS(VornBaseResult, Profiles)
};

/// Answer of `GetAccountInfo` and `GetProfileAccountInfo`.
struct VornGetAccountInfoResult : VornBaseResult {
    std::string DisplayName;
    std::string AvatarUrl;
    services::AccountInfo BackendAccountInfo;

    DERIVED_RECORD_FIELDS(VornBaseResult, DisplayName, AvatarUrl, BackendAccountInfo)
};

/// Answer of `GetAccountLinkedInfo`.
struct VornGetAccountLinkedInfoResult : VornBaseResult {
    AccountLinkedInfo Info;

    DERIVED_RECORD_FIELDS(VornBaseResult, Info)
};

/// Answer of `GetProfileLevelDetail` and related calls.
struct VornLevelDataResult : VornBaseResult {
    vorn::LevelInfo LevelInfo;
    bool IsNewLevel = false;                          ///< The change reached a new level.
    std::optional<GrantRewardResult> NewLevelReward;  ///< What the new level granted.

    DERIVED_RECORD_FIELDS(VornBaseResult, LevelInfo, IsNewLevel, NewLevelReward)
};

/// Answer of `GetLevelTable`.
struct VornGetLevelTableResult : VornBaseResult {
    LevelTable Table;

    DERIVED_RECORD_FIELDS(VornBaseResult, Table)
};

/// Answer of `GetProfileAvatarID`.
struct VornGetProfileAvatarIDResult : VornBaseResult {
    std::string AvatarID;

    DERIVED_RECORD_FIELDS(VornBaseResult, AvatarID)
};

/// Answer of `GetProfileAvatarTable`.
struct VornGetProfileAvatarTableResult : VornBaseResult {
    AvatarsTable Table;

    DERIVED_RECORD_FIELDS(VornBaseResult, Table)
};

/// Answer of `GetProfileAvatarTableWithStates`.
struct VornGetProfileAvatarTableWithStatesResult : VornBaseResult {
    AvatarsTableWithStates TableWithStates;

    DERIVED_RECORD_FIELDS(VornBaseResult, TableWithStates)
};

/// Answer of `UpdateAvatarID`.
struct VornUpdateAvatarIDResult : VornBaseResult {
    std::string AvatarID;  ///< The avatar now selected.
    AvatarsTableWithStates UpdatedStates;

    DERIVED_RECORD_FIELDS(VornBaseResult, AvatarID, UpdatedStates)
};

/// Answer of `GrantAvatar`.
struct VornGrantAvatarResult : VornBaseResult {
    std::string GrantedAvatarID;
    AvatarsTableWithStates UpdatedStates;

    DERIVED_RECORD_FIELDS(VornBaseResult, GrantedAvatarID, UpdatedStates)
};

/// Answer of `PurchaseAvatar`.
struct VornPurchaseAvatarResult : VornBaseResult {
    std::string PurchasedAvatarID;
    AvatarsTableWithStates UpdatedStates;
    VornPrice AvatarPrice;  ///< The in-game currency and amount paid.

    DERIVED_RECORD_FIELDS(VornBaseResult, PurchasedAvatarID, UpdatedStates, AvatarPrice)
};

/// Answer of `UpdateAvatarUrl`.
struct VornUpdateAvatarUrlResult : VornBaseResult {
    std::string Url;  ///< The stored avatar image address.

    DERIVED_RECORD_FIELDS(VornBaseResult, Url)
};

/// Answer of `UpdateDisplayName`.
struct VornUpdateDisplayNameResult : VornBaseResult {
    std::string DisplayName;  ///< The name now stored.

    DERIVED_RECORD_FIELDS(VornBaseResult, DisplayName)
};

/// Answer of `GetProfileData` and `GetProfileDataByPlayerID`.
struct VornGetProfileDataResult : VornBaseResult {
    base::OrderedMap<std::string, services::PlayerDataRecord> Data;

    DERIVED_RECORD_FIELDS(VornBaseResult, Data)
};

/// Answer of `GetProfileBanList`.
struct VornBanListResult : VornBaseResult {
    std::vector<BanDetail> BanList;

    DERIVED_RECORD_FIELDS(VornBaseResult, BanList)
};

/// Answer of `BanProfile`.
struct VornBanProfileResult : VornBaseResult {
    BanDetail BanInfo;  ///< The ban just created.

    DERIVED_RECORD_FIELDS(VornBaseResult, BanInfo)
};

}  // namespace vorn
