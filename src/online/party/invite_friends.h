#pragma once

#include <memory>
#include <string>

#include "core/screens/view_componenet.h"
#include "online/social/friends/friend_rows.h"

namespace vorn {
class FriendsSection;
class IChat;
}  // namespace vorn

namespace online {

/// The friends to whom a new party can be sent.
class InviteFriends : public core::ViewComponenet {
public:
    void Init() override;
    void Hide() override;
    /// Tells the friend the party's name in their private chat.
    void SentInvitation(const std::string& friendID);

private:
    void OnEnable() override;
    void CloseSection();

    engine::Ref<vorn::FriendsSection> section;
    engine::Ref<core::BraskButton> closeButton;
    std::unique_ptr<vorn::IChat> Chat;

    SCENE_FIELDS(section, closeButton)
};

/// A friend of the invitation list, whose button opens the party and sends them its name.
class BraskFriendMp : public BraskFriendUI {
private:
    void OnEnable() override;
    void OnSendButtonClicked();

    engine::Ref<core::BraskButton> sendButton;

    SCENE_FIELDS(sendButton)
};

}  // namespace online
