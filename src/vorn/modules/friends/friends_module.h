/*
 * Offers the friends operations to the rest of the program through IFriends, with
 * VornFriendsModule as the implementation behind it. Results come through the done callback of
 * each call, while the events tell other listeners about requests answered and friends added by
 * this player's calls. Calls without a profile id work on the current player; in the others the id
 * names the other player, or the owner of the list in GetProfileFriends.
 */
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/friends/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

// Forward declarations are enough because the class holds only pointers to these types. This keeps
// the backend records and the profile module out of every file that includes this header.
class IFabFriends;
class IProfile;

/// The player's friends and friend requests; nothing is cached. Without constraints, a list loads
/// avatars and online states.
class IFriends {
public:
    // Each gives the other player's id, before the caller's callback.
    base::Event<const std::string&> OnFriendAccepted;
    // Not raised when the call to decline fails.
    base::Event<const std::string&> OnFriendDeclined;
    // Raised both after an accepted request and after a forced add. A listener that only wants to
    // know about new friends needs just this one; subscribing to OnFriendAccepted as well would
    // report an accepted friend twice.
    base::Event<const std::string&> OnFriendAdded;

    virtual void GetFriends(const std::optional<VornProfileConstraints>& constraints,
                            Completion<VornGetFriendsResult> done) = 0;
    // The only list that can be read for a player other than the current one. GetFriends is this
    // call with the current player's id.
    virtual void GetProfileFriends(const std::string& profileID,
                                   const std::optional<VornProfileConstraints>& constraints,
                                   Completion<VornGetFriendsResult> done) = 0;
    /// The players whose requests wait for an answer from this one.
    virtual void GetRequestedFriends(const std::optional<VornProfileConstraints>& constraints,
                                     Completion<VornGetFriendsResult> done) = 0;
    // Compares the current player with profileID. The result leaves MaxValue at its default.
    virtual void GetSharedFriendsWithProfile(
        const std::string& profileID, const std::optional<VornProfileConstraints>& constraints,
        Completion<VornGetFriendsResult> done) = 0;
    virtual void CheckFriendship(const std::string& profileID,
                                 Completion<VornCheckFriendshipResult> done) = 0;
    virtual void GetFriendsBadge(Completion<VornBadgeResult> done) = 0;

    // Raises no event; the result only names the player the request went to.
    virtual void SendFriendsRequest(const std::string& profileID,
                                    Completion<VornSendFriendsRequestResult> done) = 0;
    virtual void RemoveFriend(const std::string& profileID,
                              Completion<VornActionWithFriendResult> done) = 0;
    virtual void AcceptFriend(const std::string& profileID,
                              Completion<VornActionWithFriendResult> done) = 0;
    virtual void DeclineFriendRequest(const std::string& profileID,
                                      Completion<VornActionWithFriendResult> done) = 0;
    /// Needs no request, and the operator's right.
    virtual void ForceAddFriend(const std::string& profileID,
                                Completion<VornActionWithFriendResult> done) = 0;

protected:
    // Stops callers from deleting a module through the interface.
    ~IFriends() = default;
};

// Holds no friends data, so two calls in a row make two backend requests.
class VornFriendsModule : public VornModule, public IFriends {
public:
    void GetFriends(const std::optional<VornProfileConstraints>& constraints,
                    Completion<VornGetFriendsResult> done) override;
    void GetProfileFriends(const std::string& profileID,
                           const std::optional<VornProfileConstraints>& constraints,
                           Completion<VornGetFriendsResult> done) override;
    void GetRequestedFriends(const std::optional<VornProfileConstraints>& constraints,
                             Completion<VornGetFriendsResult> done) override;
    void GetSharedFriendsWithProfile(const std::string& profileID,
                                     const std::optional<VornProfileConstraints>& constraints,
                                     Completion<VornGetFriendsResult> done) override;
    void CheckFriendship(const std::string& profileID,
                         Completion<VornCheckFriendshipResult> done) override;
    void GetFriendsBadge(Completion<VornBadgeResult> done) override;

    void SendFriendsRequest(const std::string& profileID,
                            Completion<VornSendFriendsRequestResult> done) override;
    void RemoveFriend(const std::string& profileID,
                      Completion<VornActionWithFriendResult> done) override;
    void AcceptFriend(const std::string& profileID,
                      Completion<VornActionWithFriendResult> done) override;
    void DeclineFriendRequest(const std::string& profileID,
                              Completion<VornActionWithFriendResult> done) override;
    void ForceAddFriend(const std::string& profileID,
                        Completion<VornActionWithFriendResult> done) override;

private:
    // Private here, so code that holds a VornFriendsModule cannot call it directly; the call has
    // to come through the base class.
    void Init() override;

    // Null until Init has run, and not owned.
    IFabFriends* fabFriends = nullptr;
    // Const because the module only reads from the profile. The id is asked for again on each call
    // and not stored, so a change of player is picked up.
    const IProfile* profile = nullptr;
};

}  // namespace vorn
