/*
 * Fills the card of another player from a loaded profile and carries out the card's buttons.
 * Display stores the result, and the handlers take the player's id or clan id from it, so it must
 * come before any of them. Friend actions do not switch buttons themselves: each success asks for
 * the friendship again and draws the buttons from that answer. Requests are tied to the player
 * shown, and showing another renews them.
 */
#include "vorn/ui/profile/user_info_form.h"

#include "vorn/core/config/settings.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/friends/friends_window.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/popups/simple_chat_view.h"
#include "vorn/ui/profile/user_info.h"

namespace vorn {

REGISTER_COMPONENT(UserInfoForm);

namespace {

// Empty when the status is missing or the feature is switched off, which leaves the notification
// blank.
std::string OnlineText(const std::optional<OnlineStatusData>& status)
{
    if (!status || !VornScriptable::Get<ProfileConfigData>().EnableOnlineStatus) return {};
    if (status->IsOnline) return "Online";
    return ProfileTXTHandler::GetLastOnlineNotification(status->LastSeenOnline());
}

}  // namespace

// The modules are looked up once; the other methods use these pointers without a null test, so
// binding must come first.
void UserInfoForm::OnBound()
{
    VornFriends = &VornModule::Get<VornFriendsModule>();
    VornClan = &VornModule::Get<VornClanModule>();
    VornProfile = &VornModule::Get<VornProfileModule>();
    VornChat = &VornModule::Get<VornChatModule>();
}

void UserInfoForm::Display(const VornGetProfileResult& result)
{
    // Answers about the player shown before come too late for this card.
    Requests().Renew();
    // Stored before CheckFriendship below, which reads the id from it.
    CurrentInfo = result;
    displayName.SetLiteral(result.DisplayName);
    const EntityLevelInfo shown = result.Level.value_or(EntityLevelInfo{});
    // A missing number becomes empty text, not 0; a Level of 12 reads "12 Level".
    const auto number = [](std::optional<int> value) {
        return value ? std::to_string(*value) : std::string();
    };
    level.SetLiteral(number(shown.Level) + " Level");
    exp.SetLiteral(number(shown.Expirience));
    const bool inClan = !result.ClanID.empty();
    clan.SetLiteral(inClan && result.ClanEntity ? result.ClanEntity->DisplayName : "Not Exist");
    // Needs both a clan to show and a clan window to show it in.
    viewClanBtn.SetActive(inClan && PopupViewer::HasClanInfo());
    notification.SetLiteral(OnlineText(result.OnlineStatus));
    avatarDrawer->LoadProfileAvatar(result.ProfileID, result.Avatar);
    avatarDrawer->DrawOnlineStatus(result.OnlineStatus);
    messageBtn.SetActive(ChatUtils::HasSimpleChat());
    // The shared friends are an optional field of the template, hence the test.
    if (sharedFriends) sharedFriends->LoadFriends(result.ProfileID);
    CheckFriendship();
    // This asks about the signed-in player's clan, not the clan of the player shown.
    inviteToClanBtn.SetActive(VornProfile->ExistInClan());
}

void UserInfoForm::CheckFriendship()
{
    // All three are hidden until the answer comes, so no button of an outdated friendship can be
    // pressed. A failed check leaves them hidden.
    for (const engine::Object& button : {addToFriendBtn, removeFriendBtn, declineFriendBtn})
        button.SetActive(false);
    VornFriends->CheckFriendship(CurrentInfo.ProfileID,
                                 Requests().Tie([this](const VornCheckFriendshipResult& result) {
                                     if (!result.IsSuccess) return;
                                     const auto shown = UserInfo::ButtonsFor(result);
                                     addToFriendBtn.SetActive(shown.Add);
                                     removeFriendBtn.SetActive(shown.Remove);
                                     declineFriendBtn.SetActive(shown.Decline);
                                 }));
}

// Builds the completion shared by the friend actions. An error opens a popup and leaves the
// buttons as they were.
template <class Result>
Completion<Result> UserInfoForm::ThenCheckFriendship()
{
    return Requests().Tie([this](const Result& result) {
        if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
        CheckFriendship();
    });
}

// After a successful request the new check decides the buttons, so Add gives way once the
// friendship is reported as waiting.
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

void UserInfoForm::SendDirectMessage()
{
    ChatUtils::ShowSimpleChat(VornChat->GetOrCreatePrivateChatWithProfile(CurrentInfo.ProfileID));
    // What the chat shows is read, as in the inbox.
    VornChat->ClearDialogBadgeWithProfile(CurrentInfo.ProfileID, {});
}

// An invitation changes no friendship, so the buttons are not checked again and success is told by
// a popup.
void UserInfoForm::InviteToClan()
{
    VornClan->InviteToClan(
        CurrentInfo.ProfileID, Requests().Tie([](const VornInviteToClanResult& result) {
            if (!result.IsSuccess) return PopupViewer().ShowFabError(*result.Error);
            PopupViewer().ShowSimplePopup({"Success", "Invite sent. Waiting for accept", {}});
        }));
}

// Display shows this button only for a non-empty ClanID.
void UserInfoForm::ShowClanInfo()
{
    PopupViewer().ShowClanInfo(CurrentInfo.ClanID);
}

}  // namespace vorn
