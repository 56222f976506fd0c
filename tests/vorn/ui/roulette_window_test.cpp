/*
 * Checks the roulette from the arithmetic of its strip up to a full spin in the window. The table
 * of prizes is repeated into a long strip, a landing index is chosen on it, and the scroller runs
 * there while a pool of rows draws the part in view. One fixture uses the game's server for
 * ordinary spins, and another queues scripted replies for tables and results that this server
 * would not give. The button, the highlighted slots and the scroll offset show where a spin
 * stands.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "support/backend_fixture.h"
#include "support/scripted_backend.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/common/function_utils.h"
#include "vorn/core/records/roulette/functions.h"
#include "vorn/ui/roulette/roulette_scroller.h"
#include "vorn/ui/roulette/roulette_slot.h"
#include "vorn/ui/roulette/roulette_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<RoulettePosition> Table(std::vector<std::string> ids)
{
    std::vector<RoulettePosition> table;
    for (std::string& id : ids)
        table.push_back({.ID = std::move(id)});
    return table;
}

// Uses the index as the id, so a strip entry tells which position of the table it came from.
std::vector<RoulettePosition> Table(int count)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(std::to_string(i));
    return Table(ids);
}

TEST(RouletteStrip, RepeatsTheTableToFillThePoolAndThePoolForEachTurn)
{
    struct Case {
        int positions;
        int circles;
        int pool;
        std::size_t strip;
    };
    // A table shorter than 30 is expected to repeat until it fills 30 and then once more: 7
    // positions reach 35 in five rounds, and a sixth makes 42. Tables of 30 or more stay as they
    // are. The strip holds the pool once, plus once for each circle, so 35 with 3 circles gives
    // 140.
    for (const Case& c : {Case{5, 3, 35, 140}, Case{7, 0, 42, 42}, Case{15, 1, 45, 90},
                          Case{30, 3, 30, 120}, Case{40, 2, 40, 120}, Case{0, 3, 0, 0}}) {
        const auto strip = RouletteWindow::BuildStrip(Table(c.positions), 30, c.circles);
        EXPECT_EQ(strip.PoolCount, c.pool) << c.positions;
        EXPECT_EQ(strip.Entries.size(), c.strip) << c.positions;
        // An empty table gives an empty strip, so the loop doesn't run and there is no remainder
        // by zero.
        for (std::size_t i = 0; i < strip.Entries.size(); ++i)
            ASSERT_EQ(strip.Entries[i].ID, std::to_string(i % c.positions)) << c.positions;
    }
}

TEST(RouletteStrip, LandsOnTheFirstPositionOfTheWonIdAfterTheTurnsWithRoomToShowIt)
{
    // Four positions asked to fill 8 take two rounds and one more, a pool of 12. With three
    // circles that makes 12 * 4 = 48 entries.
    const auto strip = RouletteWindow::BuildStrip(Table({"a", "gems", "b", "gems"}), 8, 3).Entries;
    ASSERT_EQ(strip.size(), 48u);
    // "gems" stands at 1 and at 3, and the first one counts. Three turns of four positions then
    // put the landing at 13.
    EXPECT_EQ(RouletteWindow::LandingIndex(strip, 4, "gems", 3, 4), 1 + 4 * 3);
    EXPECT_EQ(RouletteWindow::LandingIndex(strip, 4, "b", 0, 4), 2);
    EXPECT_EQ(RouletteWindow::LandingIndex(strip, 4, "none", 3, 4), -1);

    // A long table is not repeated: the last turn leaves no room after its last position.
    const auto once = RouletteWindow::BuildStrip(Table(30), 30, 1).Entries;
    // One turn on would be 29 + 30 = 59, the very last of 60 entries, with nothing after it to
    // fill the view. The landing falls back by a turn to 29, while "3" has room and keeps its turn
    // at 33.
    EXPECT_EQ(RouletteWindow::LandingIndex(once, 30, "29", 1, 4), 29);
    EXPECT_EQ(RouletteWindow::LandingIndex(once, 30, "3", 1, 4), 33);
}

TEST(RouletteSlot, CountsOnlyWhatTellsAPrizeFromItsKin)
{
    const auto amount = [](RewardObject reward) {
        return PrizeAmount({.ID = "p", .Reward = std::move(reward)});
    };
    // Currency is written with a separator for thousands, while repeated items are counted as
    // "x2".
    EXPECT_EQ(amount({.BundledVirtualCurrencies = {{"CR", 2000}}}), "2,000");
    EXPECT_EQ(amount({.BundledItems = {"carbon_sheet", "carbon_sheet"}}), "x2");
    // One item needs no number, and neither does a mix of an item with currency, so both give an
    // empty text.
    EXPECT_EQ(amount({.BundledItems = {"repair_kit"}}), "");
    EXPECT_EQ(amount({.BundledItems = {"repair_kit"}, .BundledVirtualCurrencies = {{"CR", 5}}}),
              "");
    EXPECT_EQ(PrizeAmount({.ID = "p"}), "");
}

const engine::TemplateProvider scenes("RouletteScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

class RouletteWindowTest : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("RouletteScenes/Plain");
        SignInAs("ann");
        Open();
    }

    void Open()
    {
        window = UIView::ShowWindow<RouletteWindow>(templates.RouletteWindow);
        // Looked up after each opening, together with the window, so that both belong to the one
        // now on screen.
        scroller = window->Self().GetComponentInChildren<RouletteScroller>();
        Settle();
        RunFrames(2);
    }

    ui::Button SpinButton() const { return window->Self().Find("spinButton").As<ui::Button>(); }

    std::vector<std::string> Highlighted() const
    {
        std::vector<std::string> ids;
        for (const auto& slot : window->Self().GetComponentsInChildren<RouletteSlot>()) {
            // A visible background is what marks a slot as won. Slots that are not on show are
            // left out, whatever their background says.
            if (slot->Self().ActiveInHierarchy() && slot->Self().Find("background").ActiveSelf())
                ids.push_back(slot->ID());
        }
        return ids;
    }

    /// The slot under the marker, from the middle of the view.
    float OffCentre(const std::string& id) const
    {
        for (const auto& slot : window->Self().GetComponentsInChildren<RouletteSlot>()) {
            // The table is repeated along the strip, so several slots can share the id. Only the
            // lit one is measured.
            if (slot->ID() != id || !slot->Self().Find("background").ActiveSelf()) continue;
            // Turns the slot's place on the strip into its place in the view. A slot at 1000 that
            // is 100 wide, with an offset of 900 in a view of 300, has its middle at 150, so the
            // result is 0.
            const float left = slot->Self().Get<float>("x") - scroller->Scroll().GetOffset();
            const float middle = left + slot->Self().Get<float>("width") / 2;
            return middle - scroller->Scroll().ViewportLength() / 2;
        }
        // With no lit slot the result is far from any centre, so the check for closeness fails
        // instead of passing by accident.
        return 1e9f;
    }

    const RouletteTemplates& templates = VornScriptable::Get<RouletteTemplates>();
    const PopupTemplates& popups = VornScriptable::Get<PopupTemplates>();
    engine::Ref<RouletteWindow> window;
    engine::Ref<RouletteScroller> scroller;
};

TEST_F(RouletteWindowTest, TheStripStopsExactlyOnTheWonSlotThenShowsThePrize)
{
    ASSERT_TRUE(SpinButton().IsInteractable());
    EXPECT_EQ(scroller->PoolCount(), 40);  // Ten positions, four times over.
    EXPECT_EQ(scroller->PoolItems().size(), 40u);
    // The pool of 40 stands on the strip four times, once and then again for each of three turns.
    EXPECT_EQ(scroller->Items().size(), 160u);

    // Has to exist before the spin, as the prize is learned from a line logged on the way.
    base::log::Capture info(base::log::Level::Info);
    Tap("Spin");
    EXPECT_FALSE(SpinButton().IsInteractable());
    Settle();
    std::string won;
    for (const std::string& line : info.Take()) {
        // The prefix is 13 characters long, so the rest of the line is the id.
        if (line.starts_with("dropped item ")) won = line.substr(13);
    }
    ASSERT_FALSE(won.empty());

    RunSeconds(1);
    EXPECT_TRUE(window->IsAnimationNow());
    // Escape must not close the window while the strip is running.
    TapKey("Escape");
    EXPECT_TRUE(window->Self().ActiveSelf());
    EXPECT_FALSE(SpinButton().IsInteractable());

    RunSeconds(8);
    EXPECT_FALSE(window->IsAnimationNow());
    EXPECT_THAT(Highlighted(), ElementsAre(won));
    // Allows half a unit for rounding, far less than the width of a slot.
    EXPECT_NEAR(OffCentre(won), 0, 0.5f);
    EXPECT_TRUE(UIView::GetInstance(popups.RewardPopup).ActiveSelf());
    EXPECT_TRUE(SpinButton().IsInteractable());

    // The day's spin is gone: the server says so, and the strip stays where it stopped.
    Tap("OK");
    Tap("Spin");
    Settle();
    RunFrames();
    EXPECT_TRUE(Shows("The wheel is yours again tomorrow"));
    EXPECT_TRUE(SpinButton().IsInteractable());
    EXPECT_THAT(Highlighted(), ElementsAre(won));
    TapKey("Escape");

    // The press before this one went to the message, and this one closes the window itself.
    TapKey("Escape");
    EXPECT_FALSE(window->Self().ActiveSelf());
    // A day later the spin is available again, and the reopened window must not still show the old
    // prize.
    Clock().Advance(24h);
    Open();
    EXPECT_THAT(Highlighted(), testing::IsEmpty());
    EXPECT_TRUE(SpinButton().IsInteractable());
}

TEST_F(RouletteWindowTest, FarAlongTheStripThePoolHasRecycledItsRowsToShowIt)
{
    // Both lie near the end of the 160 entries. A window of 40 rows that contains 150 can't start
    // before 111, so a pool index above 100 shows that the rows have moved along.
    for (const int index : {150, 159}) {
        scroller->ScrollTo(scroller->DistanceToCentre(index));
        RunFrames();
        const engine::Object row = scroller->RowOf(index);
        ASSERT_TRUE(row) << index;
        EXPECT_GT(scroller->PoolIndex(), 100);
        EXPECT_EQ(row.GetComponent<RouletteSlot>()->ID(), scroller->Items()[index].ID);
    }
    // The last entry cannot come to the middle: the strip stops at its end.
    const float end = scroller->Distance();
    // Centring the last entry would need strip beyond its end, so the scroll stops short of that
    // distance. Asking for 1000 more changes nothing.
    EXPECT_LT(end, scroller->DistanceToCentre(159));
    scroller->ScrollTo(end + 1000);
    EXPECT_FLOAT_EQ(scroller->Distance(), end);
}

TEST_F(RouletteWindowTest, AFailedLoadShowsTheErrorAndOffersNoSpin)
{
    // Closes the window that SetUp opened, so that Open shows it anew and asks for the table
    // again, this time to be refused.
    window->Self().SetActive(false);
    link->FailNext("GetRouletteTable");
    Open();
    EXPECT_TRUE(UIView::GetInstance(popups.SimplePopup).ActiveSelf());
    EXPECT_FALSE(SpinButton().IsInteractable());
}

/// Tables and spins that the game's own server never gives: an empty wheel, and a spin won on a
/// position that the table shown no longer has.
class RouletteReplies : public support::GameTest {
protected:
    void SetUp() override { LoadScene("RouletteScenes/Plain"); }

    void WillGiveTable(std::vector<std::string> ids)
    {
        // Adds a table to the scripted replies. They answer requests in the order they were added,
        // so a test has to queue them in the order in which the window will ask.
        backend.WillReply(FunctionUtils::MakeReply(RouletteTable{.Positions = Table(ids)}));
    }

    void Open()
    {
        window = UIView::ShowWindow<RouletteWindow>(
            VornScriptable::Get<RouletteTemplates>().RouletteWindow);
        RunFrames(3);
    }

    bool CanSpin() const
    {
        return window->Self().Find("spinButton").As<ui::Button>().IsInteractable();
    }

    std::vector<std::string> Asked() const
    {
        std::vector<std::string> paths;
        // Keeps what follows the last slash. A path without one is kept whole, because adding 1 to
        // the "not found" value wraps round to 0.
        for (const auto& request : backend.requests)
            paths.push_back(request.path.substr(request.path.rfind('/') + 1));
        return paths;
    }

    // Installed as the fixture is built, before SetUp loads the scene, so requests meet the
    // scripted replies from the start.
    support::ScriptedBackend& backend = support::ScriptedBackend::Install();
    engine::Ref<RouletteWindow> window;
};

TEST_F(RouletteReplies, AnEmptyWheelOffersNoSpin)
{
    // The load succeeds but holds no positions, so the window has to say so and keep the button
    // off.
    WillGiveTable({});
    Open();
    EXPECT_FALSE(CanSpin());
    EXPECT_TRUE(Shows("The wheel has no prizes today."));
}

TEST_F(RouletteReplies, APrizeMissingFromTheShownTableLightsNothingAndReloadsTheTable)
{
    WillGiveTable({"a", "b"});
    Open();
    ASSERT_TRUE(CanSpin());
    backend.WillReply(
        FunctionUtils::MakeReply(FunctionSpinRouletteResult{.DroppedPosition = {.ID = "gone"}}));
    // Queued behind the result of the spin, for the reload that follows when the won id isn't on
    // the strip.
    WillGiveTable({"gone", "c"});
    Tap("Spin");
    RunSeconds(3);
    EXPECT_THAT(Asked(), ElementsAre("GetRouletteTable", "SpinRoulette", "GetRouletteTable"));
    const auto scroller = window->Self().GetComponentInChildren<RouletteScroller>();
    // The strip now starts with the reloaded table. It does contain "gone", yet no slot may be
    // lit, because the strip never ran to it.
    EXPECT_EQ(scroller->Items().at(0).ID, "gone");
    for (const auto& slot : window->Self().GetComponentsInChildren<RouletteSlot>())
        EXPECT_FALSE(slot->Self().Find("background").ActiveSelf()) << slot->ID();
    EXPECT_TRUE(CanSpin());
}

}  // namespace
}  // namespace vorn
