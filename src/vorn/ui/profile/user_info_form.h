#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/profile/results.h"

namespace vorn {

class AvatarDrawer;
class IClan;
class IFriends;
class IProfile;
class IVornChat;
class SharedFriendsLoader;

/// Another player's card: picture, name, level, experience, clan and online state, the friends
/// the player shares with them, with the friend action that fits, a private chat, an invitation
/// to the player's clan and the way to theirs.
class UserInfoForm : public engine::Component {
public:
    void Display(const VornGetProfileResult& result);

    void AddToFriend();
    void RemoveFriend();
    void DeclineFriend();
    void SendDirectMessage();
    void InviteToClan();
    void ShowClanInfo();
    void Close() { Self().SetActive(false); }

private:
    void OnBound() override;
    void CheckFriendship();
    /// After a friend action: its error, or the buttons drawn anew.
    template <class Result>
    Completion<Result> ThenCheckFriendship();

    ui::Text displayName;
    ui::Text notification;
    ui::Text level;
    ui::Text exp;
    ui::Text clan;
    engine::Object addToFriendBtn;
    engine::Object removeFriendBtn;
    engine::Object declineFriendBtn;
    engine::Object inviteToClanBtn;
    engine::Object viewClanBtn;
    engine::Object messageBtn;
    engine::Ref<AvatarDrawer> avatarDrawer;
    engine::Ref<SharedFriendsLoader> sharedFriends;
    VornGetProfileResult CurrentInfo;
    IFriends* VornFriends = nullptr;
    IClan* VornClan = nullptr;
    IProfile* VornProfile = nullptr;
    IVornChat* VornChat = nullptr;

    SCENE_FIELDS(displayName, notification, level, exp, clan, addToFriendBtn, removeFriendBtn,
                 declineFriendBtn, inviteToClanBtn, viewClanBtn, messageBtn, avatarDrawer)
    OPTIONAL_SCENE_FIELDS(sharedFriends)
    SCENE_OPERATIONS(AddToFriend, RemoveFriend, DeclineFriend, SendDirectMessage, InviteToClan,
                     ShowClanInfo, Close)
};

}  // namespace vorn
