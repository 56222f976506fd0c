#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/ui/friends/friends_section.h"
#include "vorn/ui/scroll/preload_scroller.h"
#include "vorn/ui/tabs/text_tab.h"

namespace vorn {

class AvatarDrawer;

/// A tab of the friends window, named by its list. It is captioned with the list's name when it
/// first shows.
class BaseFriendsTab : public TextTab {
public:
    FriendsTabTitle GetTitle() const { return tabTitle; }

private:
    void OnEnable() override;

    FriendsTabTitle tabTitle = FriendsTabTitle::FRIENDS;
    bool captioned = false;

    SCENE_FIELDS(tabTitle)
};

/// "Online", how long ago the player was last seen, or nothing where online states are off or the
/// profile carries none.
std::string FriendNotification(const ProfileEntity& profile);

/// A friend in a list: picture, name and online state. A tap on the picture or the info button
/// opens their card.
class FriendUI : public IScrollableItem<ProfileEntity> {
public:
    void Display(const ProfileEntity& profile) override;
    void ShowInfo() const;

protected:
    void OnEnable() override;

    ProfileEntity CurrentFriend;

private:
    ui::Text displayName;
    ui::Text notification;
    engine::Ref<AvatarDrawer> avatar;
    ui::Button infoButton;

    SCENE_FIELDS(displayName, notification, avatar)
    OPTIONAL_SCENE_FIELDS(infoButton)
};

/// A player who asks to be a friend, with the buttons that answer. The requests list reloads itself
/// on the answer.
class RequestedFriendUI : public FriendUI {
public:
    void AcceptFriend();
    void DeclineFriend();

private:
    void OnEnable() override;

    ui::Button acceptButton;
    ui::Button declineButton;

    SCENE_FIELDS(acceptButton, declineButton)
};

/// A friend that the player shares with another profile.
class SharedFriendUI : public IScrollableItem<ProfileEntity> {
public:
    void Display(const ProfileEntity& profile) override;

private:
    ui::Text displayName;
    engine::Ref<AvatarDrawer> avatar;
    ProfileEntity CurrentFriend;

    SCENE_FIELDS(displayName, avatar)
};

/// Lists the friends that the player shares with another profile.
class SharedFriendsLoader : public engine::Component {
public:
    void LoadFriends(const std::string& profileID);

private:
    virtual void OnFriendsGet(const VornGetFriendsResult& result);

    engine::Ref<FriendsListScroller> scroller;

    SCENE_FIELDS(scroller)
};

/// The package's friends window: a tab and a list for the player's friends, the requests that wait
/// for them and, where online states are on, the friends online now. It reopens the tab that was
/// open, with its list loaded afresh.
class FriendsWindow : public engine::Component {
public:
    FriendsTabTitle CurrentTab() const { return currentTab; }
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void SelectTab(const std::string& title);
    void ShowView(FriendsTabTitle title);
    void OnChat(const std::string& profileID);
    void HideViews();

    std::vector<engine::Ref<BaseFriendsTab>> allTabes;
    std::vector<engine::Ref<FriendsSection>> allView;
    FriendsTabTitle currentTab = FriendsTabTitle::FRIENDS;

    SCENE_FIELDS(allTabes, allView)
    SCENE_OPERATIONS(CloseWindow)
};

}  // namespace vorn
