/*
 * Defines reply records for profile functions that return a profile map, a ban list or the outcome
 * of an avatar change.
 */
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/profile/avatar.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// Reply of "GetProfilesDetails".
struct FunctionProfilesResult {
    base::OrderedMap<std::string, ProfileEntity> Profiles;

    RECORD_FIELDS(Profiles)
};

/// Reply of "GetProfileBans".
struct FunctionBanResult {
    std::vector<BanDetail> BanList;

    RECORD_FIELDS(BanList)
};

/// Reply of "UpdateProfileAvatarID".
struct FunctionUpdateAvatarIDResult {
    std::string SelectedAvatarID;
    // Carries the avatar table with its states, so a caller can replace its copy instead of asking
    // again.
    AvatarsTableWithStates UpdatedStates;

    RECORD_FIELDS(SelectedAvatarID, UpdatedStates)
};

/// Reply of "GrantProfileAvatar".
struct FunctionGrantAvatarResult {
    std::string GrantedAvatarID;
    AvatarsTableWithStates UpdatedStates;

    RECORD_FIELDS(GrantedAvatarID, UpdatedStates)
};

/// Reply of "PurchaseProfileAvatar".
struct FunctionPurchaseAvatarResult {
    std::string PurchasedAvatarID;
    AvatarsTableWithStates UpdatedStates;
    // Unlike the optional price of a configured avatar, this one is a plain member, so it cannot
    // be marked absent.
    VornPrice AvatarPrice;

    RECORD_FIELDS(PurchasedAvatarID, UpdatedStates, AvatarPrice)
};

}  // namespace vorn
