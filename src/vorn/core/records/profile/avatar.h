#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/currency/price.h"

namespace vorn {

struct VornAvatarState;

/// One entry of the avatar table; its picture is in AvatarIcons.
struct VornSpriteAvatar {
    std::string ID;
    bool HasLevelLimit = false;
    bool HasPrice = false;
    int LevelLimit = 0;
    std::optional<VornPrice> Price;

    VornAvatarState ToState() const;

    /// Stored data spells this key with a Cyrillic letter.
    static std::string_view JsonKey(std::string_view field)
    {
        return field == "HasPrice" ? "HasPri\u0441e" : field;
    }

    RECORD_FIELDS(ID, HasLevelLimit, HasPrice, LevelLimit, Price)
};

/// An avatar with one player's state of it.
struct VornAvatarState : VornSpriteAvatar {
    bool IsAvailable = false;  ///< The player may select it.
    bool Purchased = false;
    bool Selected = false;
    bool LockedByLevel = false;

    DERIVED_RECORD_FIELDS(VornSpriteAvatar, IsAvailable, Purchased, Selected, LockedByLevel)
};

/// The avatars as configured.
struct AvatarsTable {
    std::vector<VornSpriteAvatar> Avatars;

    RECORD_FIELDS(Avatars)
};

/// The avatars with one player's states.
struct AvatarsTableWithStates {
    std::vector<VornAvatarState> AvatarStates;

    RECORD_FIELDS(AvatarStates)
};

}  // namespace vorn
