/*
 * Two groups of buttons choose what a single board shows: the bottom group picks the statistic,
 * the top group the scope. The screen keeps both picks as indices, and Load turns them into a
 * statistic name and two flags. The window then sends one of three requests and fills its list and
 * reset timer from the reply. A new pick clears the board at once and loads it again.
 */
#include <array>
#include <string_view>

#include "base/clock.h"
#include "core/buttons/group_buttons_selector.h"
#include "core/model/timer_type.h"
#include "core/screens/view_componenet.h"
#include "core/widgets/timer.h"
#include "engine/ui/text.h"
#include "online/social/load_failure.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/leaderboard/leaderboard_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/leaderboard/player_leaderboard_scroller.h"

namespace online {

/// One leaderboard: 25 rows, the player's own among them, and the time to its next reset.
class BraskLeaderboardWindow : public engine::Component {
public:
    void LoadLeaderboard(bool friends, bool around, const std::string& leaderboardName);

private:
    void OnGetLeaderboard(const vorn::VornGetLeaderboardResult& result);

    static constexpr int kMaxCount = 25;

    engine::Ref<vorn::PlayerLeaderboardScroller> profileScroller;
    engine::Template entryTemplate;
    engine::Object timerObj;
    engine::Ref<core::Timer> timer;

    SCENE_FIELDS(profileScroller, entryTemplate, timerObj, timer)
};

/// The win leaderboards of the month, the week and the day: around the player, at the top or among
/// the player's friends.
class LeaderboardsScreen : public core::ViewComponenet {
public:
    void Init() override;
    void Hide() override;

private:
    // The values are compared with the index that topButtons reports, so they must follow the
    // order of its buttons.
    enum Top { kAround, kTop, kFriends };

    void OnBottomButtonClicked(int index);
    void OnTopButtonClicked(int index);
    void Load();

    // Indexed by the bottom button: 0 gives "WinM", 2 gives "WinD".
    static constexpr std::array<std::string_view, 3> leaderboardId = {"WinM", "WinW", "WinD"};

    engine::Ref<BraskLeaderboardWindow> leaderboardWindow;
    engine::Ref<core::GroupButtonsSelector> topButtons;
    engine::Ref<core::GroupButtonsSelector> bottomButtons;
    bool init = false;  ///< The screen is open.
    int currentTop = -1;
    int currentBottom = -1;

    SCENE_FIELDS(leaderboardWindow, topButtons, bottomButtons)
};

REGISTER_COMPONENT(BraskLeaderboardWindow);
REGISTER_COMPONENT(LeaderboardsScreen);

void BraskLeaderboardWindow::LoadLeaderboard(bool friends, bool around,
                                             const std::string& leaderboardName)
{
    // The old countdown and rows go before the request is sent, so they can't pass for the new
    // board's. The timer stays off if the read fails or the reply has no NextReset.
    timerObj.SetActive(false);
    profileScroller->HideAll();
    vorn::VornGetLeaderboardRequest request;
    request.StatisticName = leaderboardName;
    request.MaxCount = kMaxCount;
    auto& leaderboard = vorn::VornModule::Get<vorn::VornLeaderboardModule>();
    // Only the newest board's reply may fill the list: another tab's may come later. The list
    // waits for it, so it tells of no empty board before the server has.
    const vorn::Completion<vorn::VornGetLeaderboardResult> done =
        profileScroller->Area().Read(Requests(), this, &BraskLeaderboardWindow::OnGetLeaderboard);
    // The friends flag is tested first and wins if both are set. With neither set the board starts
    // from the top.
    if (friends) return leaderboard.GetFriendsLeadearboard(request, done);
    if (around) return leaderboard.GetLeadearboardAround(request, done);
    leaderboard.GetLeadearboard(request, done);
}

void BraskLeaderboardWindow::OnGetLeaderboard(const vorn::VornGetLeaderboardResult& result)
{
    if (!result.IsSuccess) return ShowLoadFailure(profileScroller->Area(), result.Error);
    if (result.NextReset) {
        // The timer takes a span, not a moment: a reset at 18:00:00 read at 17:58:30 UTC gives 90
        // seconds.
        timer->SetTimer(base::TotalSeconds(*result.NextReset - base::UtcNow()),
                        core::TimerType::None);
        timerObj.SetActive(true);
    }
    profileScroller->Spawn(entryTemplate, vorn::LeaderboardRows(result));
}

void LeaderboardsScreen::Init()
{
    // The two callbacks are what fills currentBottom and currentTop, so the selectors have to
    // report their starting index from SetData. While init is false those reports only store the
    // index. Otherwise the first would load with the top pick not yet set, and the board would be
    // requested more than once on opening.
    init = false;
    bottomButtons->SetData({this, &LeaderboardsScreen::OnBottomButtonClicked}, 0);
    topButtons->SetData({this, &LeaderboardsScreen::OnTopButtonClicked}, kTop);
    init = true;
    Load();
}

void LeaderboardsScreen::OnBottomButtonClicked(int index)
{
    currentBottom = index;
    if (init) Load();
}

void LeaderboardsScreen::OnTopButtonClicked(int index)
{
    currentTop = index;
    if (init) Load();
}

void LeaderboardsScreen::Load()
{
    // currentBottom must already be set here, since at() throws for its initial -1.
    leaderboardWindow->LoadLeaderboard(currentTop == kFriends, currentTop == kAround,
                                       std::string(leaderboardId.at(currentBottom)));
}

void LeaderboardsScreen::Hide()
{
    // From here until the next Init a button press still stores its index but requests nothing.
    init = false;
    ViewComponenet::Hide();
}

}  // namespace online
