#pragma once

#include "core/buttons/brask_button.h"
#include "engine/ui/text.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {
class AvatarDrawer;
}

namespace online {

/// "Online", the time since the player was last seen, or nothing where online states are off.
std::string OnlineStatusText(const std::optional<vorn::OnlineStatusData>& status);

/// A friend in a list: picture, name and online state; the info button opens their card.
class BraskFriendUI : public vorn::IScrollableItem<vorn::ProfileEntity> {
public:
    void Display(const vorn::ProfileEntity& profile) override;

protected:
    void OnEnable() override;

    vorn::ProfileEntity CurrentFriend;

private:
    ui::Text displayNameText;
    ui::Text notificationText;
    engine::Ref<vorn::AvatarDrawer> avatar;
    engine::Ref<core::BraskButton> infoButton;

    SCENE_FIELDS(displayNameText, notificationText, avatar)
    OPTIONAL_SCENE_FIELDS(infoButton)
};

/// A player who asks to be a friend, with the buttons that answer.
class BraskRequestFriend : public BraskFriendUI {
private:
    void OnEnable() override;
    void OnAcceptButtonClicked();
    void OnDeclineButtonClicked();

    engine::Ref<core::BraskButton> accpetButton;
    engine::Ref<core::BraskButton> declineButton;

    SCENE_FIELDS(accpetButton, declineButton)
};

}  // namespace online
