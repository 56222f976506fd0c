#pragma once

#include <array>
#include <string>

#include "core/popups/base_brask_popup.h"
#include "vorn/core/records/friends/results.h"
#include "vorn/core/records/profile/results.h"

namespace vorn {
class AvatarDrawer;
}

namespace online {

/// Another player's card: name, rank and online state, the friend action that fits, and a private
/// chat with them.
class UserInfoPopup : public core::BaseBraskPopup {
public:
    /// Loads the player and shows the card; nothing for the player's own id. False where the
    /// scene has no card.
    static bool Open(const std::string& profileID);
    void SetData(const std::string& profileIDToShow);

private:
    void OnBound() override;
    void OnEnable() override;
    void OnProfileLoaded(const vorn::VornGetProfileResult& result);
    void CheckFriendsExist();
    void OnFriendship(const vorn::VornCheckFriendshipResult& result);
    /// After a friend action about the player shown: the buttons drawn anew.
    auto ThenCheckFriendsExist();
    void SendFriendRequest();
    void RemoveFriend();
    void DeclineFriendRequest();
    void SendDirectMessage();

    ui::Text displayNameText;
    ui::Text notificationText;
    ui::Text rankText;
    engine::Ref<vorn::AvatarDrawer> avatarDrawer;
    /// Add friend, remove friend, decline the request, message.
    std::array<engine::Ref<core::BraskButton>, 4> buttons;
    std::string ProfileID;
    std::string displayName;  ///< Heads the private chat that the card opens.

    SCENE_FIELDS(displayNameText, notificationText, rankText, avatarDrawer, buttons)
};

}  // namespace online
