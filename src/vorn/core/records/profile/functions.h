/*
 * Declares compile-time descriptors for the profile cloud functions, each tying a request record
 * and a reply record to a function name. Most of those records come from the sibling headers, so
 * changing a record there changes the contract of each descriptor that names it. The tuple at the
 * end gathers the same descriptors into one list, so a new function needs both its own constant
 * and an entry there.
 */
#pragma once

#include <string>
#include <tuple>

#include "services/backend/wire/account.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/error.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/profile/avatar.h"
#include "vorn/core/records/profile/level.h"
#include "vorn/core/records/profile/level_table.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/core/records/profile/replies.h"
#include "vorn/core/records/profile/requests.h"

namespace vorn {

namespace AzureFunctions {

// The reply derives from LevelInfo, so it carries the whole level state beside the flag and reward
// for a newly reached level.
inline constexpr CloudFunction<FunctionAddExpRequest, FunctionAddExpirienceResult>
    AddExperienceToPlayerMethod{"AddExperienceToPlayer"};
inline constexpr CloudFunction<FunctionUpdateDisplayNameRequest, FunctionEmptyResult>
    UpdateProfileDisplayNameMethod{"UpdateProfileDisplayName"};
// The function name ends in "Data" while the constant's name does not, so search for both when
// tracing this call.
inline constexpr CloudFunction<FunctionBaseRequest, LevelInfo> GetProfileExperienceMethod{
    "GetProfileExperienceData"};
inline constexpr CloudFunction<FunctionGetProfileDetailRequest, ProfileEntity>
    GetProfileDetailMethod{"GetProfileDetail"};
// Shares its request and reply types with the lookup above; only the function name tells the two
// calls apart, so the compiler will not notice if they are swapped.
inline constexpr CloudFunction<FunctionGetProfileDetailRequest, ProfileEntity>
    GetProfileDetailByDisplayNameMethod{"GetProfileDetailByDisplayName"};
// The reply is a map of profiles under string keys, not a list in the order of the requested ids.
inline constexpr CloudFunction<FunctionGetProfilesDetailsRequest, FunctionProfilesResult>
    GetProfilesDetailsMethod{"GetProfilesDetails"};
inline constexpr CloudFunction<FunctionKeysRequest, services::PlayerData> GetProfilesDataMethod{
    "GetProfilesData"};
inline constexpr CloudFunction<FunctionUpdateOnlineRequest, FunctionEmptyResult>
    UpdateProfileOnlineStateMethod{"UpdateProfileOnlineState"};
inline constexpr CloudFunction<FunctionKeyPairRequest, FunctionEmptyResult> SetProfilesDataMethod{
    "SetProfilesData"};
// Takes a whole map of keys and values, where the call above takes a single pair.
inline constexpr CloudFunction<FunctionDictionaryRequest, FunctionEmptyResult>
    SetProfilesMultiplyDataMethod{"SetProfilesMultiplyData"};
// Reads into the plain LevelTable, which has no members for the registration and level events that
// LevelTableWithEvents adds.
inline constexpr CloudFunction<FunctionKeyRequest, LevelTable> GetProfileLevelTableMethod{
    "GetProfileLevelTable"};
inline constexpr CloudFunction<FunctionUpdateURLRequest, FunctionEmptyResult>
    UpdateProfileImageURLMethod{"UpdateProfileImageURL"};
// This and the next two calls share one request type but have separate replies, each with the
// avatar states after the change.
inline constexpr CloudFunction<FunctionIDRequest, FunctionUpdateAvatarIDResult>
    UpdateProfileAvatarIDMethod{"UpdateProfileAvatarID"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionPurchaseAvatarResult>
    PurchaseProfileAvatarMethod{"PurchaseProfileAvatar"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionGrantAvatarResult>
    GrantProfileAvatarMethod{"GrantProfileAvatar"};
// Replies with the ban record itself, not wrapped in a result type.
inline constexpr CloudFunction<FunctionBanProfileRequest, BanDetail> BanProfileMethod{"BanProfile"};
inline constexpr CloudFunction<FunctionRevokeBanRequest, FunctionEmptyResult>
    RevokeBanProfileMethod{"RevokeBanProfile"};
// Needs no ban id, unlike the single revoke above, which names one ban.
inline constexpr CloudFunction<FunctionBaseRequest, FunctionEmptyResult> RevokeAllBansProfileMethod{
    "RevokeAllBansProfile"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionBanResult> GetProfileBansMethod{
    "GetProfileBans"};
inline constexpr CloudFunction<FunctionBaseRequest, AvatarsTable> GetProfileAvatarTableMethod{
    "GetProfileAvatarTable"};
// Differs from the plain table by adding one player's flags, such as Purchased and Selected, to
// each avatar.
inline constexpr CloudFunction<FunctionBaseRequest, AvatarsTableWithStates>
    GetProfileAvatarTableWithStatesMethod{"GetProfileAvatarTableWithStates"};
// The id is a bare string, carried in ExecuteResult instead of a record of its own.
inline constexpr CloudFunction<FunctionBaseRequest, ExecuteResult<std::string>>
    GetProfileAvatarIDMethod{"GetProfileAvatarID"};
inline constexpr CloudFunction<FunctionNoRequest, FunctionEmptyResult> DeleteAccountMethod{
    "DeleteAccount"};

// The entries have different types, so walk the list with std::apply or constant indexes, not a
// plain loop. It holds copies of the constants above.
inline constexpr std::tuple kProfileFunctions{AddExperienceToPlayerMethod,
                                              UpdateProfileDisplayNameMethod,
                                              GetProfileExperienceMethod,
                                              GetProfileDetailMethod,
                                              GetProfileDetailByDisplayNameMethod,
                                              GetProfilesDetailsMethod,
                                              GetProfilesDataMethod,
                                              UpdateProfileOnlineStateMethod,
                                              SetProfilesDataMethod,
                                              SetProfilesMultiplyDataMethod,
                                              GetProfileLevelTableMethod,
                                              UpdateProfileImageURLMethod,
                                              UpdateProfileAvatarIDMethod,
                                              PurchaseProfileAvatarMethod,
                                              GrantProfileAvatarMethod,
                                              BanProfileMethod,
                                              RevokeBanProfileMethod,
                                              RevokeAllBansProfileMethod,
                                              GetProfileBansMethod,
                                              GetProfileAvatarTableMethod,
                                              GetProfileAvatarTableWithStatesMethod,
                                              GetProfileAvatarIDMethod,
                                              DeleteAccountMethod};

}  // namespace AzureFunctions

}  // namespace vorn
