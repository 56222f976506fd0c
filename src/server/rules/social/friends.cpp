/*
 * Runs the friend lists: asking, accepting, declining, removing, listing and counting. Nothing is
 * kept in memory here; the handlers that change a relation first read it from the store, decide
 * whether the step is allowed, and then write. A relation is seen from one side, so Asking means
 * the other player sent the request, and Asked means they received it. Every new friendship goes
 * through Befriend, which checks both lists for room. The list handlers only choose IDs and leave
 * the profiles to Describe.
 */
#include "server/store/friends.h"
#include "server/rules/call.h"
#include "server/rules/common/entities.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/friends/functions.h"

namespace server {
namespace {

using store::Relation;
using vorn::FunctionFriendRequestResult;
using vorn::FunctionFriendsRequest;

// Max starts as the friend limit, so a list with a different limit has to overwrite it, as
// GetRequests does. Profiles is keyed by ID, so a repeated ID would still give one entry.
vorn::FunctionFriendsResult Describe(const Call& call, const std::vector<std::string>& ids,
                                     const vorn::FunctionGetFriendsListRequest& request)
{
    vorn::FunctionFriendsResult result{call.title.friends.MaxFriend};
    for (const std::string& id : ids) {
        result.Profiles[id] = DescribeProfile(call, id, request.Constraints);
    }
    return result;
}

/// What the other player is to the subject.
std::optional<Relation> RelationWith(const Call& call, const std::string& otherID)
{
    RequireValid(RequireAccount(call, otherID).id != call.subjectID,
                 "You cannot be your own friend");
    return store::FindRelation(call.sql, call.subjectID, otherID);
}

// The comparison is strict because the count is taken before the new friend is added: with a
// MaxFriend of 50, an account with 49 friends passes and one with 50 is refused.
void RequireRoomForFriend(const Call& call, const std::string& accountID)
{
    Require(
        store::CountRelated(call.sql, accountID, Relation::Friend) < call.title.friends.MaxFriend,
        ErrorCode::FRIENDS_LIMIT_REACHED,
        accountID == call.caller.id ? "" : "This player's friend list is full");
}

FunctionFriendRequestResult Befriend(const Call& call, const std::string& otherID)
{
    // Both lists gain an entry, so both need room before anything is written. Accept depends on
    // this check, since either list may have filled up while the request was waiting.
    RequireRoomForFriend(call, call.subjectID);
    RequireRoomForFriend(call, otherID);
    store::AddFriendship(call.sql, call.subjectID, otherID, call.now);
    return {otherID};
}

/// Two players who ask each other become friends.
FunctionFriendRequestResult SendRequest(const Call& call, const FunctionFriendsRequest& request)
{
    const std::string& otherID = request.FriendProfileID;
    const auto relation = RelationWith(call, otherID);
    // An empty relation equals none of the values tested here, so strangers fall through to the
    // new request below.
    RequireValid(relation != Relation::Friend, "You are already friends");
    if (relation == Relation::Asking) return Befriend(call, otherID);
    // Asking twice succeeds without a second request and without touching the limits.
    if (relation == Relation::Asked) return {otherID};

    // A new request needs room in the caller's friend list and in the other player's queue of
    // unanswered requests. Their friend list is not looked at until Befriend.
    RequireRoomForFriend(call, call.caller.id);
    Require(
        store::CountRelated(call.sql, otherID, Relation::Asking) < call.title.friends.MaxRequested,
        ErrorCode::FRIENDS_LIMIT_REACHED, "This player has too many requests waiting");
    store::AddFriendRequest(call.sql, call.caller.id, otherID, call.now);
    return {otherID};
}

void RequireRequestFrom(const Call& call, const std::string& otherID)
{
    Require(RelationWith(call, otherID) == Relation::Asking, ErrorCode::NOT_ENOUGH_RIGHTS,
            "This player has not sent you a request");
}

FunctionFriendRequestResult Accept(const Call& call, const FunctionFriendsRequest& request)
{
    RequireRequestFrom(call, request.FriendProfileID);
    return Befriend(call, request.FriendProfileID);
}

FunctionFriendRequestResult Decline(const Call& call, const FunctionFriendsRequest& request)
{
    RequireRequestFrom(call, request.FriendProfileID);
    // The call does not say which kind of relation to remove, so the check above is what keeps
    // Decline from ending an existing friendship.
    store::RemoveRelation(call.sql, call.caller.id, request.FriendProfileID);
    return {request.FriendProfileID};
}

FunctionFriendRequestResult ForceAdd(const Call& call, const FunctionFriendsRequest& request)
{
    // Existing friends return early, so repeating the call does not fail when one of the lists is
    // full. A waiting request, in either direction, goes on to Befriend.
    if (RelationWith(call, request.FriendProfileID) == Relation::Friend)
        return {request.FriendProfileID};
    return Befriend(call, request.FriendProfileID);
}

/// Also withdraws a request, and succeeds when the other side was quicker.
FunctionFriendRequestResult Remove(const Call& call, const FunctionFriendsRequest& request)
{
    // Any relation passes this test: a friendship, a request sent or a request received. With
    // none, nothing is written and the call still succeeds.
    if (RelationWith(call, request.FriendProfileID))
        store::RemoveRelation(call.sql, call.caller.id, request.FriendProfileID);
    return {request.FriendProfileID};
}

vorn::FunctionCheckFriendshipResult Check(const Call& call, const FunctionFriendsRequest& request)
{
    // This does not go through RelationWith, so asking about oneself is not refused by that rule.
    // Without a relation all three flags are false.
    const std::string otherID = RequireAccount(call, request.FriendProfileID).id;
    const auto relation = store::FindRelation(call.sql, call.caller.id, otherID);
    return {otherID, relation == Relation::Friend, relation == Relation::Asking,
            relation == Relation::Asked};
}

vorn::FunctionFriendsResult GetFriends(const Call& call,
                                       const vorn::FunctionGetFriendsListRequest& request)
{
    return Describe(call, store::Related(call.sql, call.subjectID, Relation::Friend), request);
}

vorn::FunctionFriendsResult GetRequests(const Call& call,
                                        const vorn::FunctionGetFriendsListRequest& request)
{
    auto result =
        Describe(call, store::Related(call.sql, call.caller.id, Relation::Asking), request);
    result.Max = call.title.friends.MaxRequested;
    return result;
}

vorn::FunctionFriendsResult GetShared(const Call& call,
                                      const vorn::FunctionGetSharedFriendsRequest& request)
{
    const auto theirs =
        store::Related(call.sql, RequireAccount(call, request.WithProfileID).id, Relation::Friend);
    auto shared = store::Related(call.sql, call.caller.id, Relation::Friend);
    // Keeps the caller's order: with A, B and C on the caller's list and B, C and D on the other,
    // B and C remain.
    std::erase_if(shared, [&](const std::string& id) { return !vorn::Contains(theirs, id); });
    return Describe(call, shared, request);
}

vorn::FunctionBadgeResult GetBadge(const Call& call, const vorn::FunctionBaseRequest&)
{
    // Counts the same relation that GetRequests lists, so the badge and that list agree.
    return {store::CountRelated(call.sql, call.caller.id, Relation::Asking)};
}

}  // namespace

void AddFriendOperations(Operations& operations)
{
    operations.Writes(functions::SendFriendRequestMethod, SendRequest);
    operations.Writes(functions::AcceptFriendRequestMethod, Accept);
    operations.Writes(functions::DeclineFriendRequestMethod, Decline);
    // ForceAdd needs no request from the other player, so it is the one operation here registered
    // for operators only.
    operations.Writes(functions::ForceAddFriendMethod, ForceAdd, Subject::OperatorOnly);
    operations.Writes(functions::RemoveFriendMethod, Remove);
    operations.Reads(functions::CheckFriendshipMethod, Check);
    operations.Reads(functions::GetFriendsListMethod, GetFriends, Subject::Anyone);
    operations.Reads(functions::GetRequestedFriendsListMethod, GetRequests);
    operations.Reads(functions::GetSharedFriendsMethod, GetShared);
    operations.Reads(functions::GetFriendsBadgeMethod, GetBadge);
}

}  // namespace server
