/*
 * Runs the friends window, its tabs and the rows of its lists. A tab reports its title to
 * SelectTab, which turns it into an enum value, and ShowView then leaves one view active and tells
 * it to load. The rows keep the profile they were given, because their buttons act on it later. A
 * separate loader lists the friends shared with another player.
 */
#include "vorn/ui/friends/friends_window.h"

#include <algorithm>

#include "base/text.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(BaseFriendsTab);
REGISTER_COMPONENT(FriendUI);
REGISTER_COMPONENT(RequestedFriendUI);
REGISTER_COMPONENT(SharedFriendUI);
REGISTER_COMPONENT(SharedFriendsLoader);
REGISTER_COMPONENT(FriendsWindow);

namespace {

constexpr char kOnlineText[] = "Online";

IFriends& Friends()
{
    return VornModule::Get<VornFriendsModule>();
}

void ShowErrorIfFailed(const VornActionWithFriendResult& result)
{
    if (!result.IsSuccess) PopupViewer().ShowFabError(*result.Error);
}

}  // namespace

void BaseFriendsTab::OnEnable()
{
    // The caption is set on the first enabling only; later ones leave it as it is.
    if (captioned) return;
    captioned = true;
    SetTabObject(std::string(base::EnumName(tabTitle)));
}

// Empty when the online status is turned off in the settings or the profile has none; otherwise
// the online text or the time last seen.
std::string FriendNotification(const ProfileEntity& profile)
{
    if (!VornScriptable::Get<ProfileConfigData>().EnableOnlineStatus || !profile.OnlineStatus) {
        return {};
    }
    if (profile.OnlineStatus->IsOnline) return kOnlineText;
    return ProfileTXTHandler::GetLastOnlineNotification(profile.OnlineStatus->LastSeenOnline());
}

void FriendUI::Display(const ProfileEntity& profile)
{
    CurrentFriend = profile;
    displayName.SetLiteral(profile.DisplayName);
    // A row that is not active in the scene starts no avatar load, though its texts are still set.
    if (Self().ActiveInHierarchy()) {
        avatar->LoadProfileAvatar(profile.ProfileID, profile.Avatar);
        avatar->DrawOnlineStatus(profile.OnlineStatus);
        avatar->SetClickable(profile.ProfileID);
    }
    notification.SetLiteral(FriendNotification(profile));
}

void FriendUI::OnEnable()
{
    if (infoButton) infoButton.OnClick().Add({WhileEnabled(), [this] { ShowInfo(); }});
}

void FriendUI::ShowInfo() const
{
    PopupViewer().ShowUserInfo(CurrentFriend.ProfileID);
}

void RequestedFriendUI::OnEnable()
{
    // Without the base call the info button of a request row would have no handler.
    FriendUI::OnEnable();
    acceptButton.OnClick().Add({WhileEnabled(), [this] { AcceptFriend(); }});
    declineButton.OnClick().Add({WhileEnabled(), [this] { DeclineFriend(); }});
}

void RequestedFriendUI::AcceptFriend()
{
    // Success needs no step here: RequestedView reloads its list on the friends module's accepted
    // and declined events.
    Friends().AcceptFriend(CurrentFriend.ProfileID, {this, ShowErrorIfFailed});
}

void RequestedFriendUI::DeclineFriend()
{
    Friends().DeclineFriendRequest(CurrentFriend.ProfileID, {this, ShowErrorIfFailed});
}

void SharedFriendUI::Display(const ProfileEntity& profile)
{
    CurrentFriend = profile;
    displayName.SetLiteral(profile.DisplayName);
    if (Self().ActiveInHierarchy()) avatar->LoadProfileAvatar(profile.ProfileID, profile.Avatar);
}

void SharedFriendsLoader::LoadFriends(const std::string& profileID)
{
    // The old rows go before the request is sent, so they are not taken for friends shared with
    // the new player.
    scroller->HideAll();
    // The list still holds the friends shared with the player shown before.
    Friends().GetSharedFriendsWithProfile(
        profileID, std::nullopt,
        scroller->Area().Read(Requests(), this, &SharedFriendsLoader::OnFriendsGet));
}

void SharedFriendsLoader::OnFriendsGet(const VornGetFriendsResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    scroller->Spawn(engine::Template::Find(VornScriptable::Get<FriendsTemplates>().SharedFriendUI),
                    result.Friends);
}

void FriendsWindow::OnCreate()
{
    const bool online = VornScriptable::Get<ProfileConfigData>().EnableOnlineStatus;
    for (const auto& tab : allTabes) {
        // Only the tab of the online list depends on the setting; the other tabs keep their state.
        if (tab->GetTitle() == FriendsTabTitle::ONLINE) tab->Self().SetActive(online);
        tab->SetSelectAction({this, [this](const std::string& title) { SelectTab(title); }});
    }
}

void FriendsWindow::OnEnable()
{
    ShowView(currentTab);
}

void FriendsWindow::SelectTab(const std::string& title)
{
    // The title is matched without regard to case: "Online" becomes "ONLINE" and gives ONLINE. A
    // title that names no tab changes nothing.
    const auto chosen = base::EnumFromName<FriendsTabTitle>(base::ToUpper(title));
    if (!chosen) return;
    currentTab = *chosen;
    ShowView(currentTab);
}

void FriendsWindow::HideViews()
{
    for (const auto& view : allView) {
        view->Clean();
        view->Hide();
    }
}

// Every view is cleared and hidden first, so a title without a view leaves the window empty. The
// chosen view is activated before Display, because FriendUI loads avatars only for rows that are
// active in the scene.
void FriendsWindow::ShowView(FriendsTabTitle title)
{
    HideViews();
    const auto view = std::ranges::find_if(
        allView, [title](const auto& each) { return each->TabTitle() == title; });
    if (view == allView.end()) return;
    (*view)->SetChatAction({this, &FriendsWindow::OnChat});
    (*view)->Self().SetActive(true);
    (*view)->Display();
}

void FriendsWindow::OnChat(const std::string&)
{
    // The views make way for the chat, but currentTab stays, so enabling the window again brings
    // back the same list.
    HideViews();
}

}  // namespace vorn
