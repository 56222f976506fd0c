/*
 * Turns each friends call into one Execute call that names a function from AzureFunctions and
 * brace-builds its request. The innermost braces hold the id of the profile the call is made for,
 * and the levels around them add list constraints or a second player's id. Nothing is checked or
 * kept on the way, and both callbacks go to Execute as they came. The requests are filled by
 * position, so the order of the values must match the records in functions.h.
 */
#include "vorn/modules/friends/fab_friends.h"

namespace vorn {

void FabFriends::GetFriendsList(const std::string& profileID,
                                const VornProfileConstraints& constraints,
                                Completion<FunctionFriendsResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetFriendsListMethod, {{profileID}, constraints}, onReply, onFailed);
}

void FabFriends::GetRequestedFriendsList(const std::string& profileID,
                                         const VornProfileConstraints& constraints,
                                         Completion<FunctionFriendsResult> onReply,
                                         OnFailed onFailed)
{
    // Sends the same values as GetFriendsList, so only the method constant decides which list
    // comes back.
    Execute(AzureFunctions::GetRequestedFriendsListMethod, {{profileID}, constraints}, onReply,
            onFailed);
}

void FabFriends::GetSharedFriends(const std::string& profileID, const std::string& withProfileID,
                                  const VornProfileConstraints& constraints,
                                  Completion<FunctionFriendsResult> onReply, OnFailed onFailed)
{
    // One brace level more than the other lists: the list request is itself the first part of this
    // one. For players "A" and "B" it reads {{{"A"}, constraints}, "B"}.
    Execute(AzureFunctions::GetSharedFriendsMethod, {{{profileID}, constraints}, withProfileID},
            onReply, onFailed);
}

void FabFriends::SendFriendsRequest(const std::string& profileID, const std::string& friendID,
                                    Completion<FunctionFriendRequestResult> onReply,
                                    OnFailed onFailed)
{
    // Both ids are plain strings, so swapping them still compiles and would send the request in
    // the other direction. "A" asking "B" must give {{"A"}, "B"}.
    Execute(AzureFunctions::SendFriendRequestMethod, {{profileID}, friendID}, onReply, onFailed);
}

void FabFriends::RemoveFriend(const std::string& profileID, const std::string& friendID,
                              Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::RemoveFriendMethod, {{profileID}, friendID}, onReply, onFailed);
}

void FabFriends::AcceptFriend(const std::string& profileID, const std::string& friendID,
                              Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed)
{
    // The first id is the player who answers, the second the one whose request is answered.
    Execute(AzureFunctions::AcceptFriendRequestMethod, {{profileID}, friendID}, onReply, onFailed);
}

void FabFriends::DeclineFriend(const std::string& profileID, const std::string& friendID,
                               Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::DeclineFriendRequestMethod, {{profileID}, friendID}, onReply, onFailed);
}

void FabFriends::ForceAddFriend(const std::string& profileID, const std::string& friendID,
                                Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::ForceAddFriendMethod, {{profileID}, friendID}, onReply, onFailed);
}

void FabFriends::CheckFriendship(const std::string& profileID, const std::string& friendID,
                                 Completion<FunctionCheckFriendshipResult> onReply,
                                 OnFailed onFailed)
{
    Execute(AzureFunctions::CheckFriendshipMethod, {{profileID}, friendID}, onReply, onFailed);
}

void FabFriends::GetFriendsBadge(const std::string& profileID,
                                 Completion<FunctionBadgeResult> onReply, OnFailed onFailed)
{
    // The profile id is the whole request, so no nested braces are needed.
    Execute(AzureFunctions::GetFriendsBadgeMethod, {profileID}, onReply, onFailed);
}

}  // namespace vorn
