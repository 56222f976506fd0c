/*
 * Covers matchmaking from the queue's title and search request to the preview of a found match.
 * The first tests call static helpers with plain values, while the MatchmakingWindows fixture
 * signs a player in on an empty scene and drives real windows. There, Settle followed by RunFrames
 * takes in the replies and lets the windows redraw before they are checked. Failures are arranged
 * on the link before the tap that sends the request.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/template.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/matchmaking/match_previews.h"
#include "vorn/ui/matchmaking/matchmaking_window.h"
#include "vorn/ui/matchmaking/wait_opponent.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;

VornMatchmakingPlayer Player(std::string id, std::string team = {})
{
    return {.ProfileID = std::move(id), .Team = std::move(team)};
}

TEST(MatchmakingQueueTitle, SplitsTheServersNameIntoWords)
{
    // A word starts at a capital after a small letter, and at the last capital of a run when a
    // small letter follows, so "PVPArena" gives "PVP Arena". A digit starts no word. An underscore
    // between words becomes one space, and those at the ends vanish.
    const std::pair<std::string, std::string> cases[] = {
        {"Duel", "Duel"},
        {"StreetMeet", "Street Meet"},
        {"CrewBattle", "Crew Battle"},
        {"Crew_Battle", "Crew Battle"},
        {"PVPArena", "PVP Arena"},
        {"Top8", "Top8"},
        {"_Duel_", "Duel"},
        {"", ""},
    };
    for (const auto& [name, title] : cases)
        EXPECT_EQ(MatchmakingQueue::Title(name), title) << name;
}

TEST(MatchmakingSearch, AsksForTheRowsQueueWithADifferenceFromZeroToFour)
{
    // The set keeps each value once and in rising order, so the matcher can ask for exactly 0 to
    // 4. Should the five values be drawn evenly, the chance that 200 requests miss one is about 5
    // × 0.8^200, practically nothing.
    std::set<double> differences;
    for (int i = 0; i < 200; ++i) {
        const VornFindMatchRequest request = MatchmakingQueue::SearchRequest({.QueueName = "Duel"});
        EXPECT_EQ(request.QueueName, "Duel");
        EXPECT_EQ(request.StringEqualityValue, "val");
        EXPECT_FALSE(request.WaitTime.has_value());
        differences.insert(request.DifferenceValue);
    }
    EXPECT_THAT(differences, ElementsAre(0, 1, 2, 3, 4));
}

TEST(TeamPreviewTeams, KeepsTheOrderInWhichTeamsFirstAppear)
{
    // The second player of team A comes after team B, so a grouping that only joined neighbours
    // would give three teams here.
    const auto teams =
        TeamPreview::Teams({Player("a1", "A"), Player("b1", "B"), Player("a2", "A")});
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].first, "A");
    EXPECT_EQ(teams[1].first, "B");
    EXPECT_EQ(teams[0].second.size(), 2u);
    EXPECT_EQ(teams[0].second[1].ProfileID, "a2");
}

// Answers template paths under this prefix with an empty Item, which gives LoadScene a bare scene
// to put the windows on. It is a namespace-level object, so it exists before the tests run.
const engine::TemplateProvider scenes("MatchmakingScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

class MatchmakingWindows : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("MatchmakingScenes/Plain");
        SignInAs("ann");
    }

    bool IsShown(const TemplatePath& path) const
    {
        const engine::Object window = UIView::GetInstance(path);
        return window && window.ActiveSelf();
    }

    const MatchmakingTemplates& templates = VornScriptable::Get<MatchmakingTemplates>();
};

TEST_F(MatchmakingWindows, EachQueueKindGetsItsPreview)
{
    struct Case {
        VornMatchmakingQueue queue;
        TemplatePath shown;
    };
    // Mode and player count decide together: Single with two players is a duel, Single with three
    // gets the general preview, and Team gets the team preview.
    MatchmakingFactory factory;
    for (const Case& c :
         {Case{{.Mode = MatchmakingMode::Single, .PlayersCount = 2}, templates.DuelPreview},
          Case{{.Mode = MatchmakingMode::Single, .PlayersCount = 3}, templates.SinglePreview},
          Case{{.Mode = MatchmakingMode::Team, .PlayersCount = 4}, templates.TeamPreview}}) {
        // Clears away the preview of the previous case, which could otherwise still be on screen
        // during the next check.
        UIView::HideAll();
        EXPECT_TRUE(factory.SpawnMatchmakingResult(c.queue));
        EXPECT_TRUE(IsShown(c.shown)) << c.shown;
    }
    UIView::HideAll();
    // The cast makes a mode that is neither Single nor Team; the factory has to report failure
    // instead of falling back to some preview.
    EXPECT_FALSE(factory.SpawnMatchmakingResult({.Mode = MatchmakingMode(7)}));
}

TEST_F(MatchmakingWindows, ATeamMatchShowsEachTeamOnceWithItsPlayers)
{
    const auto preview = UIView::ShowWindow<TeamPreview>(templates.TeamPreview);
    const auto draw = [&] {
        // The signed-in player's own id is used for one of the three because that display name is
        // known to the test; "x" and "y" are made-up ids.
        preview->Draw({.Players = {Player(profile.ProfileID(), "Red"), Player("x", "Blue"),
                                   Player("y", "Red")}});
        Settle();
        RunFrames();
    };
    draw();
    draw();  // A second draw replaces the first.
    const auto layers = preview->Self().GetComponentsInChildren<MatchmakingTeamLayer>();
    // Two draws that added up would leave four layers. Red comes first because its player leads
    // the list, and it has two players to Blue's one.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->Self().GetComponentsInChildren<MatchmakingPreviewPlayer>().size(), 2u);
    EXPECT_EQ(layers[1]->Self().GetComponentsInChildren<MatchmakingPreviewPlayer>().size(), 1u);
    EXPECT_TRUE(Shows("Red"));
    EXPECT_TRUE(Shows("Blue"));
    EXPECT_TRUE(Shows(profile.DisplayName()));  // Unknown players stay blank.
    Tap("Start");
    EXPECT_FALSE(IsShown(templates.TeamPreview));
}

TEST_F(MatchmakingWindows, AFailedSearchKeepsTheListAndAnEmptyCancelDoesNothing)
{
    UIView::ShowWindow(templates.MatchmakingWindow);
    Settle();
    RunFrames();
    EXPECT_TRUE(Shows("Crew Battle"));
    // Set up only once the list is on screen, so the failure hits the request sent by Find and not
    // the loading of the queues.
    link->FailNext("GetMatchmakingQueue");
    Tap("Find");
    Settle();
    RunFrames();
    EXPECT_TRUE(IsShown(templates.MatchmakingWindow));
    EXPECT_TRUE(IsShown(VornScriptable::Get<PopupTemplates>().SimplePopup));
    EXPECT_FALSE(IsShown(templates.WaitOpponentWindow));

    // The wait window is opened directly, after a search that failed, so there is no ticket to
    // cancel and OnCancel must leave the window open.
    const auto waiting = UIView::ShowWindow<WaitOpponent>(templates.WaitOpponentWindow);
    waiting->OnCancel();
    Settle();
    EXPECT_TRUE(IsShown(templates.WaitOpponentWindow));
}

TEST_F(MatchmakingWindows, AFailedCancelKeepsTheWaitAndTheSearchGoesOn)
{
    const IMatchmaking& search = VornModule::Get<VornMatchmakingModule>();
    UIView::ShowWindow(templates.MatchmakingWindow);
    Settle();
    RunFrames();
    Tap("Find");
    Settle();
    RunFrames();
    ASSERT_TRUE(IsShown(templates.WaitOpponentWindow));
    // A copy, so that the comparison after the failed cancel is with the ticket as it was before.
    const std::string ticket = search.ActiveTicketID();
    ASSERT_FALSE(ticket.empty());

    // Fails one request only. The first Cancel must change neither the window nor the ticket, and
    // the same tap goes through once the popup has been closed.
    link->FailNext("cancel-tickets");
    Tap("WaitOpponent > Cancel");
    Settle();
    RunFrames();
    EXPECT_TRUE(IsShown(VornScriptable::Get<PopupTemplates>().SimplePopup));
    EXPECT_TRUE(IsShown(templates.WaitOpponentWindow));
    EXPECT_FALSE(IsShown(templates.MatchmakingWindow));
    EXPECT_EQ(search.ActiveTicketID(), ticket);

    Tap("OK");
    Tap("WaitOpponent > Cancel");
    Settle();
    RunFrames();
    EXPECT_FALSE(IsShown(templates.WaitOpponentWindow));
    EXPECT_TRUE(IsShown(templates.MatchmakingWindow));
    // An empty ticket id means no search is running, so the cancel reached the module as well as
    // the windows.
    EXPECT_EQ(search.ActiveTicketID(), "");
}

}  // namespace
}  // namespace vorn
