#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/json.h"
#include "base/record.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/profile/profile_parts.h"

namespace vorn {

/// Which optional parts of a profile a query loads.
struct VornProfileConstraints {
    bool LoadAvatar = false;
    bool LoadClan = false;
    bool LoadLevel = false;
    bool LoadStatistics = false;
    bool LoadOnlineStatus = false;
    bool LoadProfileData = false;

    static VornProfileConstraints Full();
    static VornProfileConstraints Default();

    RECORD_FIELDS(LoadAvatar, LoadClan, LoadLevel, LoadStatistics, LoadOnlineStatus,
                  LoadProfileData)
};

/// A profile as other players see it. Parts that were not asked for are absent.
struct ProfileEntity {
    std::string ProfileID;
    std::string DisplayName;
    std::optional<AvatarInfo> Avatar;
    std::string ClanID;  ///< Empty outside a clan.
    std::optional<EntityLevelInfo> Level;
    std::optional<StatisticsInfo> Statistics;
    std::optional<DataInfo> ProfileData;
    std::optional<OnlineStatusData> OnlineStatus;
    std::optional<vorn::ClanEntity> ClanEntity;

    bool IsOnline() const { return OnlineStatus && OnlineStatus->IsOnline; }

    RECORD_FIELDS(ProfileID, DisplayName, Avatar, ClanID, Level, Statistics, ProfileData,
                  OnlineStatus, ClanEntity)
};

/// A profile with its level and clan in whatever form the sender chose.
struct ProfileData {
    std::string ProfileID;
    std::string DisplayName;
    std::string AvatarUrl;
    base::RawJson LevelData;
    base::RawJson ClanData;
    std::string EntityID;

    RECORD_FIELDS(ProfileID, DisplayName, AvatarUrl, LevelData, ClanData, EntityID)
};

/// A ban of a profile from the whole backend.
struct BanDetail {
    std::string ProfileID;
    bool Active = false;
    std::string BanId;
    std::optional<base::DateTime> Created;
    std::optional<base::DateTime> Expires;  ///< Absent for a permanent ban.
    std::string Reason;

    RECORD_FIELDS(ProfileID, Active, BanId, Created, Expires, Reason)
};

/// Which outside accounts are linked.
struct AccountLinkedInfo {
    bool FacebookLinked = false;
    bool AppleLinked = false;
    bool GoogleLinked = false;
    bool SteamLinked = false;

    RECORD_FIELDS(FacebookLinked, AppleLinked, GoogleLinked, SteamLinked)
};

}  // namespace vorn
