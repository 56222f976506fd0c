/*
 * Carries out the player's friends operations by calling the backend interface and reshaping its
 * replies into public results. A request normally starts from the current profile id, goes to
 * fabFriends with a reply handler and FailWith(done), and ends in the caller's done. Accepting,
 * declining and force-adding also raise events between the reply and done, so listeners have run
 * by the time the caller hears of success. Init must come first, since the other methods use the
 * pointers it sets without a check.
 */
#include "vorn/modules/friends/friends_module.h"

#include "vorn/modules/friends/fab_friends.h"
#include "vorn/modules/profile/list_constraints.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

// Drops the map keys and keeps the entities, in the order in which the reply iterates. Three
// profiles give CurrentCount 3 and three entries in Friends; an empty reply gives 0 and no
// entries. MaxValue is not touched here, so a caller that has a limit must set it.
VornGetFriendsResult ListOf(const FunctionFriendsResult& reply)
{
    // The cast is required: size() is unsigned, and braces refuse a narrowing conversion to int.
    VornGetFriendsResult list{.CurrentCount = static_cast<int>(reply.Profiles.size())};
    for (const auto& [id, entity] : reply.Profiles) {
        list.Friends.push_back(entity);
    }
    return list;
}

// Used for the lists whose reply has a meaningful Max: the friends and the incoming requests. The
// handler captures done by value because it outlives this function's own parameter.
Completion<FunctionFriendsResult> ReportWithLimit(Completion<VornGetFriendsResult> done)
{
    return [done](const FunctionFriendsResult& reply) {
        VornGetFriendsResult list = ListOf(reply);
        list.MaxValue = reply.Max;
        Succeed(done, std::move(list));
    };
}

}  // namespace

void VornFriendsModule::Init()
{
    // Both are addresses of objects that live elsewhere; the module does not own them. The
    // conversion to the interface pointers needs the full class definitions, hence the includes
    // above.
    fabFriends = &FabExecuter::Get<FabFriends>();
    profile = &Get<VornProfileModule>();
}

void VornFriendsModule::GetFriends(const std::optional<VornProfileConstraints>& constraints,
                                   Completion<VornGetFriendsResult> done)
{
    GetProfileFriends(profile->ProfileID(), constraints, done);
}

void VornFriendsModule::GetProfileFriends(const std::string& profileID,
                                          const std::optional<VornProfileConstraints>& constraints,
                                          Completion<VornGetFriendsResult> done)
{
    // Given constraints replace the defaults as a whole and are not merged with them. An optional
    // that holds constraints with everything switched off therefore stays switched off.
    fabFriends->GetFriendsList(profileID, constraints.value_or(DefaultListConstraints()),
                               ReportWithLimit(done), FailWith(done));
}

void VornFriendsModule::GetRequestedFriends(
    const std::optional<VornProfileConstraints>& constraints, Completion<VornGetFriendsResult> done)
{
    fabFriends->GetRequestedFriendsList(profile->ProfileID(),
                                        constraints.value_or(DefaultListConstraints()),
                                        ReportWithLimit(done), FailWith(done));
}

void VornFriendsModule::GetSharedFriendsWithProfile(
    const std::string& profileID, const std::optional<VornProfileConstraints>& constraints,
    Completion<VornGetFriendsResult> done)
{
    // Uses ListOf directly, so MaxValue keeps its default: a set of shared friends is reported
    // without a limit.
    const auto onReply = [done](const FunctionFriendsResult& reply) {
        Succeed(done, ListOf(reply));
    };
    fabFriends->GetSharedFriends(profile->ProfileID(), profileID,
                                 constraints.value_or(DefaultListConstraints()), onReply,
                                 FailWith(done));
}

void VornFriendsModule::CheckFriendship(const std::string& profileID,
                                        Completion<VornCheckFriendshipResult> done)
{
    const auto onReply = [done](const FunctionCheckFriendshipResult& reply) {
        // The flags are passed on one by one under their public names, with no attempt to reduce
        // them to one state.
        Succeed(done, {.FriendID = reply.FriendProfileID,
                       .ExistAsAcceptedFriend = reply.IsFriend,
                       .ExistAsRequestedFriend = reply.IsInRequestList,
                       .WaitForProfileAccept = reply.WaitForProfileAccept});
    };
    fabFriends->CheckFriendship(profile->ProfileID(), profileID, onReply, FailWith(done));
}

void VornFriendsModule::GetFriendsBadge(Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabFriends->GetFriendsBadge(profile->ProfileID(), onReply, FailWith(done));
}

void VornFriendsModule::SendFriendsRequest(const std::string& profileID,
                                           Completion<VornSendFriendsRequestResult> done)
{
    const auto onReply = [done](const FunctionFriendRequestResult& reply) {
        Succeed(done, {.FriendID = reply.FriendProfileID});
    };
    fabFriends->SendFriendsRequest(profile->ProfileID(), profileID, onReply, FailWith(done));
}

void VornFriendsModule::RemoveFriend(const std::string& profileID,
                                     Completion<VornActionWithFriendResult> done)
{
    // No event is raised for a removal, so a screen that shows friends has to react to done.
    const auto onReply = [done](const FunctionFriendRequestResult& reply) {
        Succeed(done, {.FriendID = reply.FriendProfileID});
    };
    fabFriends->RemoveFriend(profile->ProfileID(), profileID, onReply, FailWith(done));
}

void VornFriendsModule::AcceptFriend(const std::string& profileID,
                                     Completion<VornActionWithFriendResult> done)
{
    const auto onReply = [this, done](const FunctionFriendRequestResult& reply) {
        // The order is fixed: accepted, then added, then the caller. The id comes from the reply
        // and not from the argument, so listeners and caller are told the same one. A failed call
        // goes to FailWith(done) and raises neither event.
        OnFriendAccepted(reply.FriendProfileID);
        OnFriendAdded(reply.FriendProfileID);
        Succeed(done, {.FriendID = reply.FriendProfileID});
    };
    // The handler uses this to reach the events, so it is handed over together with this, unlike
    // the handlers that capture only done. Keep the pair when adding another handler that touches
    // the module.
    fabFriends->AcceptFriend(profile->ProfileID(), profileID, {this, onReply}, FailWith(done));
}

void VornFriendsModule::DeclineFriendRequest(const std::string& profileID,
                                             Completion<VornActionWithFriendResult> done)
{
    const auto onReply = [this, done](const FunctionFriendRequestResult& reply) {
        // Only the declined event fires, as no friendship has come about.
        OnFriendDeclined(reply.FriendProfileID);
        Succeed(done, {.FriendID = reply.FriendProfileID});
    };
    fabFriends->DeclineFriend(profile->ProfileID(), profileID, {this, onReply}, FailWith(done));
}

void VornFriendsModule::ForceAddFriend(const std::string& profileID,
                                       Completion<VornActionWithFriendResult> done)
{
    const auto onReply = [this, done](const FunctionFriendRequestResult& reply) {
        // There was no request to accept, so OnFriendAccepted stays silent and only the addition
        // is announced.
        OnFriendAdded(reply.FriendProfileID);
        Succeed(done, {.FriendID = reply.FriendProfileID});
    };
    fabFriends->ForceAddFriend(profile->ProfileID(), profileID, {this, onReply}, FailWith(done));
}

}  // namespace vorn
