#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/profile/profile_parts.h"

namespace vorn {

/// Whether anyone may join, or only after an accepted request.
NAMED_ENUM(ClanVisibility, OPEN, BY_REQUEST);

/// One tinted layer of a clan's avatar.
struct ColorAvatar {
    std::string AvatarID;
    int ColorID = 0;  ///< Index into the colours of ClanIcons.

    RECORD_FIELDS(AvatarID, ColorID)
};

/// A clan's avatar: a simple icon, or three tinted layers.
struct ClanAvatarInfo {
    std::string SimpleIconID;
    std::optional<ColorAvatar> ComplexBackground;
    std::optional<ColorAvatar> ComplexForeground;
    std::optional<ColorAvatar> ComplexEmblem;

    RECORD_FIELDS(SimpleIconID, ComplexBackground, ComplexForeground, ComplexEmblem)
};

/// Which optional parts of a clan a query loads.
struct VornClanConstraints {
    bool LoadAvatar = false;
    bool LoadLevel = false;
    bool LoadStatistics = false;
    bool LoadClanData = false;
    bool LoadMembersCount = false;
    bool LoadVisibility = false;
    bool LoadDescription = false;

    static VornClanConstraints Full();
    static VornClanConstraints Default();

    RECORD_FIELDS(LoadAvatar, LoadLevel, LoadStatistics, LoadClanData, LoadMembersCount,
                  LoadVisibility, LoadDescription)
};

/// A clan as listed. Parts that were not asked for are absent.
struct ClanEntity {
    std::string ClanID;
    std::string DisplayName;
    std::string Description;
    int MembersCount = 0;
    ClanVisibility Visibility = ClanVisibility::OPEN;
    std::optional<ClanAvatarInfo> Avatar;
    std::optional<EntityLevelInfo> LevelInfo;
    std::optional<StatisticsInfo> Statistics;
    std::optional<DataInfo> ClanData;

    RECORD_FIELDS(ClanID, DisplayName, Description, MembersCount, Visibility, Avatar, LevelInfo,
                  Statistics, ClanData)
};

}  // namespace vorn
