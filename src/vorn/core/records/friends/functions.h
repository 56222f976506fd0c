#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// Parameter of "SendFriendRequest" and related calls.
struct FunctionFriendsRequest : FunctionBaseRequest {
    std::string FriendProfileID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, FriendProfileID)
};

/// Parameter of "GetFriendsList" and "GetRequestedFriendsList".
struct FunctionGetFriendsListRequest : FunctionBaseRequest {
    std::optional<VornProfileConstraints> Constraints;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Constraints)
};

/// Parameter of "GetSharedFriends".
struct FunctionGetSharedFriendsRequest : FunctionGetFriendsListRequest {
    std::string WithProfileID;

    DERIVED_RECORD_FIELDS(FunctionGetFriendsListRequest, WithProfileID)
};

/// Reply of "GetFriendsList" and related calls.
struct FunctionFriendsResult {
    int Max = 0;  ///< The friends limit.
    base::OrderedMap<std::string, ProfileEntity> Profiles;

    RECORD_FIELDS(Max, Profiles)
};

/// Reply of "SendFriendRequest" and related calls.
struct FunctionFriendRequestResult {
    std::string FriendProfileID;

    RECORD_FIELDS(FriendProfileID)
};

/// Reply of "CheckFriendship".
struct FunctionCheckFriendshipResult {
    std::string FriendProfileID;
    bool IsFriend = false;
    bool IsInRequestList = false;
    bool WaitForProfileAccept = false;

    RECORD_FIELDS(FriendProfileID, IsFriend, IsInRequestList, WaitForProfileAccept)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionFriendsRequest, FunctionFriendRequestResult>
    SendFriendRequestMethod{"SendFriendRequest"};
inline constexpr CloudFunction<FunctionGetFriendsListRequest, FunctionFriendsResult>
    GetFriendsListMethod{"GetFriendsList"};
inline constexpr CloudFunction<FunctionGetFriendsListRequest, FunctionFriendsResult>
    GetRequestedFriendsListMethod{"GetRequestedFriendsList"};
inline constexpr CloudFunction<FunctionFriendsRequest, FunctionFriendRequestResult>
    AcceptFriendRequestMethod{"AcceptFriendRequest"};
inline constexpr CloudFunction<FunctionFriendsRequest, FunctionFriendRequestResult>
    DeclineFriendRequestMethod{"DeclineFriendRequest"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionBadgeResult> GetFriendsBadgeMethod{
    "GetFriendsBadge"};
inline constexpr CloudFunction<FunctionFriendsRequest, FunctionFriendRequestResult>
    ForceAddFriendMethod{"ForceAddFriend"};
inline constexpr CloudFunction<FunctionFriendsRequest, FunctionFriendRequestResult>
    RemoveFriendMethod{"RemoveFriend"};
inline constexpr CloudFunction<FunctionFriendsRequest, FunctionCheckFriendshipResult>
    CheckFriendshipMethod{"CheckFriendship"};
inline constexpr CloudFunction<FunctionGetSharedFriendsRequest, FunctionFriendsResult>
    GetSharedFriendsMethod{"GetSharedFriends"};

inline constexpr std::tuple kFriendsFunctions{
    SendFriendRequestMethod,   GetFriendsListMethod,       GetRequestedFriendsListMethod,
    AcceptFriendRequestMethod, DeclineFriendRequestMethod, GetFriendsBadgeMethod,
    ForceAddFriendMethod,      RemoveFriendMethod,         CheckFriendshipMethod,
    GetSharedFriendsMethod};

}  // namespace AzureFunctions

}  // namespace vorn
