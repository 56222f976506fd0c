#pragma once

#include "base/record.h"

namespace vorn {

/// The limits that the backend puts on friends and pending requests.
struct FriendsMetaData {
    static constexpr int MAX_FRIEND_VALUE = 800;
    static constexpr int MAX_REQUESTED_VALUE = 200;
    static constexpr int MAX_FRIEND_DEFAULT = 80;
    static constexpr int MAX_REQUESTED_DEFAULT = 20;

    int MaxFriend = 0;
    int MaxRequested = 0;

    static FriendsMetaData Default() { return {MAX_FRIEND_DEFAULT, MAX_REQUESTED_DEFAULT}; }

    RECORD_FIELDS(MaxFriend, MaxRequested)
};

}  // namespace vorn
