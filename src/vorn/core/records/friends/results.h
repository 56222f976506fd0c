#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// Answer of `GetFriends` and related calls.
struct VornGetFriendsResult : VornBaseResult {
    std::vector<ProfileEntity> Friends;
    int MaxValue = 0;
    int CurrentCount = 0;

    DERIVED_RECORD_FIELDS(VornBaseResult, Friends, MaxValue, CurrentCount)
};

/// Answer of `SendFriendsRequest`.
struct VornSendFriendsRequestResult : VornBaseResult {
    std::string FriendID;

    DERIVED_RECORD_FIELDS(VornBaseResult, FriendID)
};

/// Answer of `AcceptFriend` and related calls.
struct VornActionWithFriendResult : VornBaseResult {
    std::string FriendID;

    DERIVED_RECORD_FIELDS(VornBaseResult, FriendID)
};

/// Answer of `CheckFriendship`.
struct VornCheckFriendshipResult : VornBaseResult {
    std::string FriendID;
    bool ExistAsAcceptedFriend = false;
    bool ExistAsRequestedFriend = false;
    bool WaitForProfileAccept = false;

    DERIVED_RECORD_FIELDS(VornBaseResult, FriendID, ExistAsAcceptedFriend, ExistAsRequestedFriend,
                          WaitForProfileAccept)
};

}  // namespace vorn
