/*
 * Fills the leaderboard window with the list of the chosen tab. A toggle that turns on is passed
 * from its tab through the tab listener to the window's LoadTab, and showing the window leads
 * there too, with the active tab. LoadTab empties both lists, shows one of them and sends the
 * request that fits the tab. The reply's handler shows the version and the reset time, then spawns
 * rows that draw themselves from their entries. The reset date kept from the reply drives the
 * countdown on later updates.
 */
#include "vorn/ui/leaderboard/leaderboard_window.h"

#include <algorithm>

#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/leaderboard/leaderboard_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/clan/clan_avatar_drawer.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/place_drawer.h"

namespace vorn {

REGISTER_COMPONENT(LeaderboardTab);
REGISTER_COMPONENT(LeaderboardTabListener);
REGISTER_COMPONENT(LeaderboardUser);
REGISTER_COMPONENT(LeaderboardClan);
REGISTER_COMPONENT(ClanLeaderboardScroller);
REGISTER_COMPONENT(LeaderboardWindow);

namespace {

ILeaderboard& Leaderboard()
{
    return VornModule::Get<VornLeaderboardModule>();
}

IProfile& Profile()
{
    return VornModule::Get<VornProfileModule>();
}

const LeaderboardTemplates& Templates()
{
    return VornScriptable::Get<LeaderboardTemplates>();
}

}  // namespace

std::vector<ClanLeaderboardEntry> ClanLeaderboardRows(const VornGetClanLeaderboardResult& result)
{
    // Works on a copy, so the reply stays as it came. A list of A and B with an own entry C gives
    // A, B, C; with an own entry B, or with none, it stays A, B.
    std::vector<ClanLeaderboardEntry> rows = result.Leaderboard;
    const auto& own = result.ClanEntry;
    if (own &&
        std::ranges::none_of(rows, [&](const auto& row) { return row.ClanID == own->ClanID; })) {
        rows.push_back(*own);
    }
    return rows;
}

void LeaderboardTab::OnBound()
{
    Toggle().OnValueChanged().Add({this, &LeaderboardTab::OnToggleChanged});
    DrawTab();
}

void LeaderboardTab::OnToggleChanged(bool on)
{
    // Turning off is ignored, so a switch from one tab to another asks for one list, that of the
    // tab now on.
    if (on) OnTabSelected(*this);
}

const std::vector<engine::Ref<LeaderboardTab>>& LeaderboardTabListener::AllTabs()
{
    // An empty optional means "not searched yet", which differs from a bar found to have no tabs.
    // The search and the subscriptions below so happen once; subscribing again would load the list
    // twice for one tap.
    if (allTabs) return *allTabs;
    allTabs = Self().GetComponentsInChildren<LeaderboardTab>();
    for (const auto& tab : *allTabs) {
        tab->OnTabSelected.Add({this, &LeaderboardTabListener::OnToggleSelected});
    }
    return *allTabs;
}

engine::Ref<LeaderboardTab> LeaderboardTabListener::ActiveTab()
{
    const auto& tabs = AllTabs();
    // Must come before the fallback below, as front() on an empty vector is undefined.
    if (tabs.empty()) return {};
    const auto on = std::ranges::find_if(tabs, [](const auto& tab) { return tab->IsActive(); });
    return on != tabs.end() ? *on : tabs.front();
}

template <class Entry>
void LeaderboardRow<Entry>::Draw(const Entry& entry, bool own) const
{
    displayName.SetLiteral(entry.DisplayName);
    place->Draw(entry.StatisticPosition);
    value.SetText(std::to_string(entry.StatisticValue));
    // The base class depends on Entry, so without this-> the compiler would not look for Self()
    // there.
    this->Self().Set("own", own);
    background.SetColor(own ? activeColor : defaultColor);
}

void LeaderboardUser::Display(const ProfileLeaderboardEntry& entry)
{
    Draw(entry, entry.ProfileID == Profile().ProfileID());
    avatar->LoadProfileAvatar(entry.ProfileID, entry.Avatar);
    avatar->DrawOnlineStatus(entry.OnlineStatus);
    avatar->SetClickable(entry.ProfileID);
}

void LeaderboardClan::Display(const ClanLeaderboardEntry& entry)
{
    // Two empty ids compare equal, so without the first test an entry lacking an id would be
    // marked as own whenever the player's clan id is empty.
    Draw(entry, !entry.ClanID.empty() && entry.ClanID == Profile().ClanID());
    avatar->Load(entry.ClanID, entry.Avatar);
}

void LeaderboardWindow::OnCreate()
{
    tabListener->OnTabSelected.Add({this, &LeaderboardWindow::OnTabSelected});
    // Called for its side effect: the first search is what connects the tabs' toggles to the
    // listener.
    tabListener->AllTabs();
}

void LeaderboardWindow::OnEnable()
{
    if (const auto tab = tabListener->ActiveTab()) LoadTab(*tab);
}

void LeaderboardWindow::ResetTimer()
{
    resetDate.reset();
    timerContainer.SetActive(false);
    versionTitle.SetText("");  // The board's version shows with the answer of the tab chosen.
}

void LeaderboardWindow::LoadTab(const LeaderboardTab& tab)
{
    // Comes before the request, so the last board's version and countdown do not stand beside a
    // list that is still loading.
    ResetTimer();
    profileScroller->HideAll();
    clanScroller->HideAll();
    const bool clans = tab.TabType() == LeaderboardTabType::CLANS;
    profileScroller->Self().SetActive(!clans);
    clanScroller->Self().SetActive(clans);

    if (clans) {
        VornGetClanLeaderboardRequest request;
        request.StatisticName = tab.StatisticName();
        request.MaxCount = tab.MaxCount();
        // Only the chosen tab's reply may fill the window, whichever tab's reply comes last.
        const Completion<VornGetClanLeaderboardResult> done =
            clanScroller->Area().Read(Requests(), this, &LeaderboardWindow::OnGetClanLeaderboard);
        // The view around a clan needs a clan id to centre on; a player without a clan gets the
        // plain clan list instead.
        if (tab.TabView() == LeaderboardView::AROUND && Profile().ExistInClan()) {
            return Leaderboard().GetLeaderboardAroundClan(Profile().ClanID(), request, done);
        }
        return Leaderboard().GetClanLeaderboard(request, done);
    }
    VornGetLeaderboardRequest request;
    request.StatisticName = tab.StatisticName();
    request.MaxCount = tab.MaxCount();
    const Completion<VornGetLeaderboardResult> done =
        profileScroller->Area().Read(Requests(), this, &LeaderboardWindow::OnGetLeaderboard);
    // Tested before the view, so a FRIENDS tab set to AROUND still asks for the friends list.
    if (tab.TabType() == LeaderboardTabType::FRIENDS) {
        return Leaderboard().GetFriendsLeadearboard(request, done);
    }
    if (tab.TabView() == LeaderboardView::AROUND) {
        return Leaderboard().GetLeadearboardAround(request, done);
    }
    Leaderboard().GetLeadearboard(request, done);
}

void LeaderboardWindow::ShowBoard(int version, const std::optional<base::DateTime>& nextReset)
{
    versionTitle.SetText(LeaderboardTXTHandler::GetVersionText(version));
    resetDate = nextReset;
    timerContainer.SetActive(resetDate.has_value());
    // Writes the label at once, so the timer does not appear with an old text until the next
    // update. Without a date this does nothing and the timer stays hidden.
    OnLateUpdate();
}

void LeaderboardWindow::OnGetLeaderboard(const VornGetLeaderboardResult& result)
{
    // On failure the version and timer stay blank, as LoadTab left them.
    if (!result.IsSuccess)
        return PopupViewer().ShowLoadError(profileScroller->Area(), result.Error);
    ShowBoard(result.Version, result.NextReset);
    profileScroller->Spawn(engine::Template::Find(Templates().LeaderboardUser),
                           LeaderboardRows(result));
}

void LeaderboardWindow::OnGetClanLeaderboard(const VornGetClanLeaderboardResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(clanScroller->Area(), result.Error);
    ShowBoard(result.Version, result.NextReset);
    clanScroller->Spawn(engine::Template::Find(Templates().LeaderboardClan),
                        ClanLeaderboardRows(result));
}

void LeaderboardWindow::OnLateUpdate()
{
    if (resetDate) timerLabel.SetText(LeaderboardTXTHandler::GetNextResetNotification(*resetDate));
}

}  // namespace vorn
