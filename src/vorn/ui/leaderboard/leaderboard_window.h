#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/leaderboard/results.h"
#include "vorn/ui/leaderboard/player_leaderboard_scroller.h"

namespace vorn {

class AvatarDrawer;
class ClanAvatarDrawer;
class PlaceDrawer;

/// Which list a leaderboard tab shows.
NAMED_ENUM(LeaderboardTabType, PLAYERS, CLANS, FRIENDS);
/// The top of a list, or the part of it around the player or the player's clan.
NAMED_ENUM(LeaderboardView, TOP, AROUND);

/// A toggle of the leaderboard window's tab bar: a statistic, a kind of list and a view of it.
class LeaderboardTab : public engine::Component {
public:
    base::Event<LeaderboardTab&> OnTabSelected;

    LeaderboardTabType TabType() const { return tabType; }
    LeaderboardView TabView() const { return tabView; }
    const std::string& StatisticName() const { return statisticName; }
    int MaxCount() const { return maxCount; }
    bool IsActive() const { return Toggle().IsOn(); }
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }
    void DrawTab() const { Self().As<ui::Text>().SetText(titleText); }
    void OnToggleChanged(bool on);

private:
    void OnBound() override;

    LeaderboardTabType tabType = LeaderboardTabType::PLAYERS;
    LeaderboardView tabView = LeaderboardView::TOP;
    std::string statisticName;
    std::string titleText;
    int maxCount = 50;

    SCENE_FIELDS(tabType, tabView, statisticName, titleText, maxCount)
};

/// The tab bar: it passes on the tab that turns on.
class LeaderboardTabListener : public engine::Component {
public:
    base::Event<LeaderboardTab&> OnTabSelected;

    /// The tabs among the bar's children, found on first use.
    const std::vector<engine::Ref<LeaderboardTab>>& AllTabs();
    /// The first tab that is on, else the first tab; none without tabs.
    engine::Ref<LeaderboardTab> ActiveTab();

private:
    void OnToggleSelected(LeaderboardTab& tab) { OnTabSelected(tab); }

    std::optional<std::vector<engine::Ref<LeaderboardTab>>> allTabs;
};

/// What the rows of both lists share: place, name, score, and the look of the player's own.
template <class Entry>
class LeaderboardRow : public IScrollableItem<Entry> {
protected:
    void Draw(const Entry& entry, bool own) const;

    ui::Image background;
    ui::Text displayName;
    engine::Ref<PlaceDrawer> place;
    ui::Text value;
    base::Color defaultColor;
    base::Color activeColor;

    SCENE_FIELDS(background, displayName, place, value, defaultColor, activeColor)
};

/// A player's row; a tap on the picture opens their card.
class LeaderboardUser : public LeaderboardRow<ProfileLeaderboardEntry> {
public:
    void Display(const ProfileLeaderboardEntry& entry) override;

private:
    engine::Ref<AvatarDrawer> avatar;

    SCENE_FIELDS(avatar)
};

/// A clan's row, under its crest.
class LeaderboardClan : public LeaderboardRow<ClanLeaderboardEntry> {
public:
    void Display(const ClanLeaderboardEntry& entry) override;

private:
    engine::Ref<ClanAvatarDrawer> avatar;

    SCENE_FIELDS(avatar)
};

/// The pooled list of a clan leaderboard; its records go by the clan's id.
class ClanLeaderboardScroller
    : public PreloadScroller<ClanLeaderboardEntry, &ClanLeaderboardEntry::ClanID> {
    float DeltaToPreload() const override { return 0.75f; }
};

/// The package's leaderboard window: the list of the chosen tab, the board's version and, for a
/// statistic that resets, the time left to its reset. It reloads the chosen tab each time it shows.
class LeaderboardWindow : public engine::Component {
public:
    void LoadTab(const LeaderboardTab& tab);
    void ResetTimer();
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnTabSelected(LeaderboardTab& tab) { LoadTab(tab); }
    void OnGetLeaderboard(const VornGetLeaderboardResult& result);
    void OnGetClanLeaderboard(const VornGetClanLeaderboardResult& result);
    void ShowBoard(int version, const std::optional<base::DateTime>& nextReset);

    engine::Ref<LeaderboardTabListener> tabListener;
    engine::Ref<PlayerLeaderboardScroller> profileScroller;
    engine::Ref<ClanLeaderboardScroller> clanScroller;
    ui::Text versionTitle;
    ui::Text timerLabel;
    engine::Object timerContainer;
    std::optional<base::DateTime> resetDate;

    SCENE_FIELDS(tabListener, profileScroller, clanScroller, versionTitle, timerLabel,
                 timerContainer)
    SCENE_OPERATIONS(CloseWindow, ResetTimer)
};

/// The rows of a clan reply: its list, and the player's clan's own entry at the end when the list
/// does not hold it.
std::vector<ClanLeaderboardEntry> ClanLeaderboardRows(const VornGetClanLeaderboardResult& result);

}  // namespace vorn
