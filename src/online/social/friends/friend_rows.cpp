/*
 * Draws the rows for friends and for friend requests from a player's profile. Display keeps the
 * profile in CurrentFriend, and the buttons, wired at enabling, read it only when pressed, so a
 * row that is given another player acts on the one it shows. Answers to a request go to the
 * friends module, and here only a failure is reported.
 */
#include "online/social/friends/friend_rows.h"

#include "core/model/repetitive_text.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "online/social/friends/user_info_popup.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"

namespace online {

REGISTER_COMPONENT(BraskFriendUI);
REGISTER_COMPONENT(BraskRequestFriend);

std::string OnlineStatusText(const std::optional<vorn::OnlineStatusData>& status)
{
    // Gives no text both where the setting is off and where the profile brings no status.
    if (!vorn::VornScriptable::Get<vorn::ProfileConfigData>().EnableOnlineStatus || !status) {
        return {};
    }
    if (status->IsOnline) return std::string(core::RepetitiveText::ONLINE_TEXT);
    return core::RepetitiveText::GetLastOnlineNotification(status->LastSeenOnline());
}

void BraskFriendUI::OnEnable()
{
    // The info button is optional in the scene, and a row without one has nothing to wire here.
    if (!infoButton) return;
    infoButton->AddListener(
        {WhileEnabled(), [this] { UserInfoPopup::Open(CurrentFriend.ProfileID); }});
}

void BraskFriendUI::Display(const vorn::ProfileEntity& profile)
{
    CurrentFriend = profile;
    displayNameText.SetLiteral(profile.DisplayName);
    // An inactive row loads no picture and draws no online mark; its name and status text are set
    // either way.
    if (Self().ActiveInHierarchy()) {
        avatar->LoadProfileAvatar(profile.ProfileID, profile.Avatar);
        avatar->DrawOnlineStatus(profile.OnlineStatus);
        avatar->SetClickable(profile.ProfileID);
    }
    notificationText.SetText(OnlineStatusText(profile.OnlineStatus));
}

void BraskRequestFriend::OnEnable()
{
    // The base version must be called, or the info button of a request row would do nothing.
    BraskFriendUI::OnEnable();
    accpetButton->AddListener({WhileEnabled(), [this] { OnAcceptButtonClicked(); }});
    declineButton->AddListener({WhileEnabled(), [this] { OnDeclineButtonClicked(); }});
}

namespace {

void ToastIfFailed(const vorn::VornActionWithFriendResult& result)
{
    // The error is read only after a failure; a success passes silently.
    if (!result.IsSuccess) core::ShowToast(result.Error->Message);
}

}  // namespace

void BraskRequestFriend::OnAcceptButtonClicked()
{
    vorn::VornModule::Get<vorn::VornFriendsModule>().AcceptFriend(CurrentFriend.ProfileID,
                                                                  {this, ToastIfFailed});
}

void BraskRequestFriend::OnDeclineButtonClicked()
{
    vorn::VornModule::Get<vorn::VornFriendsModule>().DeclineFriendRequest(CurrentFriend.ProfileID,
                                                                          {this, ToastIfFailed});
}

}  // namespace online
