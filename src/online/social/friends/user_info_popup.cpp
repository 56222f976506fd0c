/*
 * Fills a player's card through a chain of requests. Open finds the card and SetData loads the
 * profile; the reply fills the texts, stores ProfileID and displayName, asks for the friendship
 * and shows the card. The friendship reply then decides which friend buttons appear, and a friend
 * action that succeeds runs that check again. The button handlers act on the stored ProfileID, so
 * they concern the last profile that loaded, not the last one asked for.
 */
#include "online/social/friends/user_info_popup.h"

#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "menu/hub/main_manager.h"
#include "online/model/rank_title.h"
#include "online/model/views.h"
#include "online/social/chat/brask_chat_view.h"
#include "online/social/friends/friend_rows.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/profile/user_info.h"

namespace online {

REGISTER_COMPONENT(UserInfoPopup);

using core::UIViewHelper;
using core::ViewCategoryType;

namespace {

// The values index the buttons array, so the scene must fill it in this order.
enum Action { kAdd, kRemove, kDecline, kMessage };

// Runs parallel to the first three actions and to the array built in OnFriendship: entry 1 is the
// remove button in all three. The message button has no entry, as friendship doesn't switch it.
constexpr std::array<std::string_view, 3> kFriendViews = {"AddFriendButton", "RemoveFriendButton",
                                                          "DeclineFriendButton"};

vorn::IFriends& Friends()
{
    return vorn::VornModule::Get<vorn::VornFriendsModule>();
}

}  // namespace

bool UserInfoPopup::Open(const std::string& profileID)
{
    const auto popup = core::Views().GetView<UserInfoPopup>(online::views::UserInfoPopup);
    if (popup) popup->SetData(profileID);
    // True says only that the card exists. The profile is still loading and may yet fail.
    return static_cast<bool>(popup);
}

void UserInfoPopup::OnBound()
{
    // Set while the card is still hidden, so it is dropped with the card, switched on or not.
    vorn::AvatarDrawer::SetClickHandler(this, &UserInfoPopup::Open);
}

void UserInfoPopup::OnEnable()
{
    BaseBraskPopup::OnEnable();
    buttons[kAdd]->Listen(this, &UserInfoPopup::SendFriendRequest);
    buttons[kRemove]->Listen(this, &UserInfoPopup::RemoveFriend);
    buttons[kDecline]->Listen(this, &UserInfoPopup::DeclineFriendRequest);
    buttons[kMessage]->Listen(this, &UserInfoPopup::SendDirectMessage);
}

void UserInfoPopup::SetData(const std::string& profileIDToShow)
{
    // The card shows the player asked for last: what comes about the one before is too late.
    vorn::UserInfo::Load(profileIDToShow, {.LoadAvatar = true, .LoadOnlineStatus = true},
                         Requests().Next(this, &UserInfoPopup::OnProfileLoaded));
}

void UserInfoPopup::OnProfileLoaded(const vorn::VornGetProfileResult& result)
{
    // A failure returns before any field changes and before Show, so a card that is already open
    // keeps its former player, and its buttons still act on that one.
    if (!result.IsSuccess) return core::ShowToast(result.Error->Message);
    displayNameText.SetLiteral(result.DisplayName);
    displayName = result.DisplayName;
    // Must be set before CheckFriendsExist, which sends it with its request.
    ProfileID = result.ProfileID;
    avatarDrawer->LoadProfileAvatar(ProfileID, result.Avatar);
    // An avatar that names no rank gives no rank line, rather than the last player's.
    const auto title = RankTitleOfAvatar(result.Avatar ? result.Avatar->AvatarID : "");
    rankText.SetText(title ? fmt::format("Rank: {}", *title) : std::string());
    avatarDrawer->DrawOnlineStatus(result.OnlineStatus);
    notificationText.SetText(OnlineStatusText(result.OnlineStatus));
    CheckFriendsExist();
    Show();
}

void UserInfoPopup::CheckFriendsExist()
{
    // Hiding the three first keeps buttons that fitted an earlier state from being pressed while
    // the reply is awaited. If the check fails they stay hidden.
    for (const std::string_view view : kFriendViews) {
        UIViewHelper::ShowHideView(ViewCategoryType::Social, view, false);
    }
    Friends().CheckFriendship(ProfileID, Requests().Tie(this, &UserInfoPopup::OnFriendship));
}

void UserInfoPopup::OnFriendship(const vorn::VornCheckFriendshipResult& result)
{
    if (!result.IsSuccess) return;
    const auto buttons = vorn::UserInfo::ButtonsFor(result);
    const std::array shown = {buttons.Add, buttons.Remove, buttons.Decline};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        UIViewHelper::ShowHideView(ViewCategoryType::Social, kFriendViews[i], shown[i]);
    }
}

// The return type is deduced from the body, so this definition has to stand above the handlers
// that call it. The lambda takes its result as auto and needs only IsSuccess from it, so one
// callback serves all three friend actions. A failed action leaves the buttons as they were.
auto UserInfoPopup::ThenCheckFriendsExist()
{
    return Requests().Tie([this](const auto& result) {
        if (result.IsSuccess) CheckFriendsExist();
    });
}

void UserInfoPopup::SendFriendRequest()
{
    Friends().SendFriendsRequest(ProfileID, ThenCheckFriendsExist());
}

void UserInfoPopup::RemoveFriend()
{
    Friends().RemoveFriend(ProfileID, ThenCheckFriendsExist());
}

void UserInfoPopup::DeclineFriendRequest()
{
    Friends().DeclineFriendRequest(ProfileID, ThenCheckFriendsExist());
}

void UserInfoPopup::SendDirectMessage()
{
    std::shared_ptr<vorn::IChat> chat =
        vorn::VornModule::Get<vorn::VornChatModule>().GetOrCreatePrivateChatWithProfile(ProfileID);
    const auto& view = menu::Hub().privateChatView;
    menu::Hub().privateChatTitle.SetLiteral(displayName);
    UIViewHelper::ShowHideView(ViewCategoryType::Social, "PrivateChat", true);
    // The hub's one private chat view is used again for each player, so it is disposed of before
    // Init hands it the new chat.
    view->Dispose();
    view->Init(std::move(chat));
    Hide();
}

}  // namespace online
