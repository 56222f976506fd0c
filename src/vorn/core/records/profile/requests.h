/*
 * Defines the parameter records of the profile functions, each extending FunctionBaseRequest with
 * the fields its call adds. The field list closing each record repeats its members, so a new
 * member has to be added in both places.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// Parameter of "GetProfilesData".
struct FunctionKeysRequest : FunctionBaseRequest {
    std::vector<std::string> Keys;  ///< Profile-data keys.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Keys)
};

/// Parameter of "SetProfilesData".
struct FunctionKeyPairRequest : FunctionBaseRequest {
    // One pair per request; FunctionDictionaryRequest carries several at once.
    std::string Key;
    std::string Value;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Key, Value)
};

/// Parameter of "SetProfilesMultiplyData".
struct FunctionDictionaryRequest : FunctionBaseRequest {
    base::OrderedMap<std::string, std::string> Dictionary;  ///< Profile-data keys and values.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Dictionary)
};

/// Parameter of "UpdateProfileDisplayName".
struct FunctionUpdateDisplayNameRequest : FunctionBaseRequest {
    std::string DisplayName;
    // Off by default, so a caller that wants the check must set it.
    bool ProfanityCheck = false;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, DisplayName, ProfanityCheck)
};

/// Parameter of "AddExperienceToPlayer".
struct FunctionAddExpRequest : FunctionBaseRequest {
    int ExpToAdd = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ExpToAdd)
};

/// Parameter of "GetProfileDetail" and "GetProfileDetailByDisplayName".
struct FunctionGetProfileDetailRequest : FunctionBaseRequest {
    // Two functions share this record, and nothing in it says which lookup is meant; that follows
    // from the descriptor it is sent with.
    std::string DisplayName;
    // Absent is distinct from a present record with every flag false, which asks for no optional
    // part.
    std::optional<VornProfileConstraints> Constraints;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, DisplayName, Constraints)
};

/// Parameter of "GetProfilesDetails".
struct FunctionGetProfilesDetailsRequest : FunctionBaseRequest {
    std::vector<std::string> ProfilesIDs;
    std::optional<VornProfileConstraints> Constraints;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ProfilesIDs, Constraints)
};

/// Parameter of "UpdateProfileImageURL".
struct FunctionUpdateURLRequest : FunctionBaseRequest {
    std::string URL;  ///< The avatar image address.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, URL)
};

/// Parameter of "UpdateProfileOnlineState".
struct FunctionUpdateOnlineRequest : FunctionBaseRequest {
    int OnlineThreshold = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, OnlineThreshold)
};

/// Parameter of "BanProfile".
struct FunctionBanProfileRequest : FunctionBaseRequest {
    std::string Reason;
    // Unsigned, so a negative length cannot be expressed: assigning -1 would wrap to 4294967295
    // hours.
    std::uint32_t Hours = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Reason, Hours)
};

/// Parameter of "RevokeBanProfile".
struct FunctionRevokeBanRequest : FunctionBaseRequest {
    // Spelled BanID here but BanId in BanDetail, so copy the value by hand when revoking a listed
    // ban.
    std::string BanID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, BanID)
};

}  // namespace vorn
