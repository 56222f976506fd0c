/*
 * Declares the friends calls twice: as an interface that the friends module talks to, and as the
 * class that carries them out through FabExecuter. Every call takes the id of the profile it is
 * made for first, then its own arguments, then one callback for the reply and one for failure. The
 * replies are the backend's own Function... records; turning them into the module's public results
 * is left to the caller.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/friends/functions.h"

namespace vorn {

/// The backend calls of the friends module.
class IFabFriends {
public:
    // The constraints are a plain reference and not an optional, so the caller has to settle the
    // defaults first. VornFriendsModule does it with value_or(DefaultListConstraints()).
    virtual void GetFriendsList(const std::string& profileID,
                                const VornProfileConstraints& constraints,
                                Completion<FunctionFriendsResult> onReply, OnFailed onFailed) = 0;
    // Delivers the same record as GetFriendsList, which lets friends_module.cpp handle both
    // replies with one function, ReportWithLimit.
    virtual void GetRequestedFriendsList(const std::string& profileID,
                                         const VornProfileConstraints& constraints,
                                         Completion<FunctionFriendsResult> onReply,
                                         OnFailed onFailed) = 0;
    // The two ids name the two players whose friends are compared. The module passes its own
    // player first and the other one as withProfileID.
    virtual void GetSharedFriends(const std::string& profileID, const std::string& withProfileID,
                                  const VornProfileConstraints& constraints,
                                  Completion<FunctionFriendsResult> onReply, OnFailed onFailed) = 0;
    // This call and the four after it that act on a friendship share one reply record. Its
    // FriendProfileID is what the module reports to its caller and, where it raises events, to the
    // listeners.
    virtual void SendFriendsRequest(const std::string& profileID, const std::string& friendID,
                                    Completion<FunctionFriendRequestResult> onReply,
                                    OnFailed onFailed) = 0;
    virtual void RemoveFriend(const std::string& profileID, const std::string& friendID,
                              Completion<FunctionFriendRequestResult> onReply,
                              OnFailed onFailed) = 0;
    virtual void AcceptFriend(const std::string& profileID, const std::string& friendID,
                              Completion<FunctionFriendRequestResult> onReply,
                              OnFailed onFailed) = 0;
    virtual void DeclineFriend(const std::string& profileID, const std::string& friendID,
                               Completion<FunctionFriendRequestResult> onReply,
                               OnFailed onFailed) = 0;
    virtual void ForceAddFriend(const std::string& profileID, const std::string& friendID,
                                Completion<FunctionFriendRequestResult> onReply,
                                OnFailed onFailed) = 0;
    // The reply answers with separate flags for friendship, for an entry in the request list and
    // for a wait on acceptance, so a caller should not expect a single state.
    virtual void CheckFriendship(const std::string& profileID, const std::string& friendID,
                                 Completion<FunctionCheckFriendshipResult> onReply,
                                 OnFailed onFailed) = 0;
    // The reply carries a Count and no profiles, so use GetFriendsList or GetRequestedFriendsList
    // when the players themselves are needed.
    virtual void GetFriendsBadge(const std::string& profileID,
                                 Completion<FunctionBadgeResult> onReply, OnFailed onFailed) = 0;

protected:
    // Protected and not virtual: nobody can delete an object through this interface, so a pointer
    // to it never owns. It also means that the class behind it must be destroyed by its real type.
    ~IFabFriends() = default;
};

// Has no fields of its own. FabExecuter is the base that lets the module fetch the instance with
// FabExecuter::Get<FabFriends>(), and the result is then held as an IFabFriends pointer.
class FabFriends : public FabExecuter, public IFabFriends {
public:
    void GetFriendsList(const std::string& profileID, const VornProfileConstraints& constraints,
                        Completion<FunctionFriendsResult> onReply, OnFailed onFailed) override;
    void GetRequestedFriendsList(const std::string& profileID,
                                 const VornProfileConstraints& constraints,
                                 Completion<FunctionFriendsResult> onReply,
                                 OnFailed onFailed) override;
    void GetSharedFriends(const std::string& profileID, const std::string& withProfileID,
                          const VornProfileConstraints& constraints,
                          Completion<FunctionFriendsResult> onReply, OnFailed onFailed) override;
    void SendFriendsRequest(const std::string& profileID, const std::string& friendID,
                            Completion<FunctionFriendRequestResult> onReply,
                            OnFailed onFailed) override;
    void RemoveFriend(const std::string& profileID, const std::string& friendID,
                      Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed) override;
    void AcceptFriend(const std::string& profileID, const std::string& friendID,
                      Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed) override;
    void DeclineFriend(const std::string& profileID, const std::string& friendID,
                       Completion<FunctionFriendRequestResult> onReply, OnFailed onFailed) override;
    void ForceAddFriend(const std::string& profileID, const std::string& friendID,
                        Completion<FunctionFriendRequestResult> onReply,
                        OnFailed onFailed) override;
    void CheckFriendship(const std::string& profileID, const std::string& friendID,
                         Completion<FunctionCheckFriendshipResult> onReply,
                         OnFailed onFailed) override;
    void GetFriendsBadge(const std::string& profileID, Completion<FunctionBadgeResult> onReply,
                         OnFailed onFailed) override;
};

}  // namespace vorn
