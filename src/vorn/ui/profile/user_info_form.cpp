#include "vorn/ui/profile/user_info_form.h"

#include "vorn/core/config/settings.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/profile/user_info.h"

namespace vorn {

REGISTER_COMPONENT(UserInfoForm);

namespace {

std::string OnlineText(const std::optional<OnlineStatusData>& status)
{
    if (!status || !VornScriptable::Get<ProfileConfigData>().EnableOnlineStatus) return {};
    return status->IsOnline ? "Online" : "Offline";
}

}  // namespace

void UserInfoForm::OnBound()
{
    VornFriends = &VornModule::Get<VornFriendsModule>();
}

void UserInfoForm::Display(const VornGetProfileResult& result)
{
    CurrentInfo = result;
    displayName.SetLiteral(result.DisplayName);
    const int shownLevel = result.Level ? result.Level->Level.value_or(0) : 0;
    level.SetLiteral(std::to_string(shownLevel));
    const bool inClan = !result.ClanID.empty();
    clan.SetLiteral(inClan && result.ClanEntity ? result.ClanEntity->DisplayName : "No clan");
    viewClanBtn.SetActive(inClan && PopupViewer::HasClanInfo());
    notification.SetLiteral(OnlineText(result.OnlineStatus));
    avatarDrawer->LoadProfileAvatar(result.ProfileID, result.Avatar);
    avatarDrawer->DrawOnlineStatus(result.OnlineStatus);
    CheckFriendship();
}

void UserInfoForm::CheckFriendship()
{
    for (const engine::Object& button : {addToFriendBtn, removeFriendBtn, declineFriendBtn})
        button.SetActive(false);
    VornFriends->CheckFriendship(CurrentInfo.ProfileID,
                                 {this, [this](const VornCheckFriendshipResult& result) {
                                      if (!result.IsSuccess) return;
                                      const auto shown = UserInfo::ButtonsFor(result);
                                      addToFriendBtn.SetActive(shown.Add);
                                      removeFriendBtn.SetActive(shown.Remove);
                                      declineFriendBtn.SetActive(shown.Decline);
                                  }});
}

template <class Result>
Completion<Result> UserInfoForm::ThenCheckFriendship()
{
    return {this, [this](const Result& result) {
                if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
                CheckFriendship();
            }};
}

void UserInfoForm::AddToFriend()
{
    VornFriends->SendFriendsRequest(CurrentInfo.ProfileID,
                                    ThenCheckFriendship<VornSendFriendsRequestResult>());
}

void UserInfoForm::RemoveFriend()
{
    VornFriends->RemoveFriend(CurrentInfo.ProfileID,
                              ThenCheckFriendship<VornActionWithFriendResult>());
}

void UserInfoForm::DeclineFriend()
{
    VornFriends->DeclineFriendRequest(CurrentInfo.ProfileID,
                                      ThenCheckFriendship<VornActionWithFriendResult>());
}

void UserInfoForm::ShowClanInfo()
{
    PopupViewer().ShowClanInfo(CurrentInfo.ClanID);
}

}  // namespace vorn
