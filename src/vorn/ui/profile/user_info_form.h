#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/profile/results.h"

namespace vorn {

class AvatarDrawer;
class IFriends;

/// Another player's card: picture, name, level, clan and online state, with the friend action
/// that fits and the way to their clan.
class UserInfoForm : public engine::Component {
public:
    void Display(const VornGetProfileResult& result);

    void AddToFriend();
    void RemoveFriend();
    void DeclineFriend();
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
    ui::Text clan;
    engine::Object addToFriendBtn;
    engine::Object removeFriendBtn;
    engine::Object declineFriendBtn;
    engine::Object viewClanBtn;
    engine::Ref<AvatarDrawer> avatarDrawer;
    VornGetProfileResult CurrentInfo;
    IFriends* VornFriends = nullptr;

    SCENE_FIELDS(displayName, notification, level, clan, addToFriendBtn, removeFriendBtn,
                 declineFriendBtn, viewClanBtn, avatarDrawer)
    SCENE_OPERATIONS(AddToFriend, RemoveFriend, DeclineFriend, ShowClanInfo, Close)
};

}  // namespace vorn
