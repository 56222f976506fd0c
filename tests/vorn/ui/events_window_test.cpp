/*
 * Drives the events window and the events badge over the fixture's backend and checks what they
 * draw. Most cases go through one opening helper, which waits for the load to settle, and then
 * read the rows by the names of their child objects. Whether the list was fetched again is judged
 * from the link's record of sent requests, compared before and after an action. The badge case
 * needs no window: it sets the clock first, because the count depends on which events are running
 * at that time.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/badges/progression_badges.h"
#include "vorn/ui/events/events_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::StartsWith;

// The lambda ignores the name it is given, so whatever scene is asked for under the prefix is the
// same empty item.
const engine::TemplateProvider scenes("EventScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// The events window over the game's own server, with ann signed in.
class EventsWindowTest : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("EventScenes/Plain");
        SignInAs("ann");
    }

    // Settles before returning, so a caller can read the rows at once. The reference outlives a
    // close: the details case goes on using it after the window is opened a second time.
    engine::Ref<EventsWindow> Open()
    {
        const auto window = UIView::ShowWindow<EventsWindow>(templates.EventWindow);
        Settle();
        return window;
    }

    /// The shown rows, by the name they draw.
    std::vector<engine::Ref<EventSlot>> Rows(const engine::Ref<EventsWindow>& window) const
    {
        std::vector<engine::Ref<EventSlot>> rows;
        for (const auto& slot : window->Self().GetComponentsInChildren<EventSlot>()) {
            // Rows that exist but are inactive are left out, so the size of the result is the
            // number on display.
            if (slot->Self().ActiveSelf()) rows.push_back(slot);
        }
        return rows;
    }

    static std::string TextOf(const engine::Ref<EventSlot>& slot, std::string_view part)
    {
        return slot->Self().Find(part).As<ui::Text>().GetText();
    }

    // A running total, so a case compares two readings instead of expecting a fixed number.
    std::size_t ListRequests() const { return link->Sent("GetVornEventsMethod").size(); }

    const EventsTemplates& templates = VornScriptable::Get<EventsTemplates>();
};

TEST_F(EventsWindowTest, EveryEventCountsDownToItsEndOrItsNextStart)
{
    const auto window = Open();
    const auto rows = Rows(window);
    // A hard stop, because rows[0] is read further down.
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) {
        const VornEvent& event = *row->Event();
        EXPECT_EQ(TextOf(row, "displayName"), event.DisplayName);
        // The text, the lock and the active background all hang on IsRunning: a running event
        // counts to its end without a lock, the others count to their start behind one.
        EXPECT_THAT(TextOf(row, "date"),
                    StartsWith(event.IsRunning ? "Event end in " : "Event start in "));
        EXPECT_EQ(row->Self().Find("locker").ActiveSelf(), !event.IsRunning) << event.ID;
        EXPECT_EQ(row->Self().Find("activeBack").ActiveSelf(), event.IsRunning) << event.ID;
    }

    const std::string before = TextOf(rows[0], "date");
    // The same row is read twice, so a text written only once, when the row was drawn, would fail
    // here.
    RunSeconds(2);
    EXPECT_NE(TextOf(rows[0], "date"), before);

    // The one event that the icon table has no background for shows the row's own.
    const auto pictures = [&](const std::string& id) {
        for (const auto& row : rows) {
            if (row->Event()->ID == id)
                return row->Self().Find("backgroundIcon").As<ui::Image>().GetSprite();
        }
        // No expected sprite has this value, so a missing row fails with a readable result.
        return std::string("none");
    };
    EXPECT_EQ(pictures("desert_heat_cup"), "Tiles/SpecialEvents");
    EXPECT_EQ(pictures("pink_slip_weekend"), "Tiles/PinkSlip");
}

TEST_F(EventsWindowTest, ARowThatShowedAnotherEventLooksNew)
{
    const auto window = Open();
    const auto& events = window->Self().GetComponentInChildren<EventsScroller>()->Items();
    const auto slot = engine::Template::Load(templates.EventSlot);
    for (const VornEvent& a : events) {
        // Both orders of a pair are tried, because a leftover may show in one direction only. Five
        // events make 5 x 4 = 20 pairs.
        for (const VornEvent& b : events) {
            if (a.ID == b.ID) continue;
            EXPECT_THAT(support::RecycledRowFaults(*this, slot, a, b), testing::IsEmpty())
                << a.ID << " then " << b.ID;
        }
    }
}

TEST_F(EventsWindowTest, DetailsStandInForTheListAndBackShowsItWithoutAskingAgain)
{
    const auto window = Open();
    const engine::Object detail = window->Self().Find("detail");
    Tap("viewButton #2");
    EXPECT_TRUE(detail.ActiveSelf());
    EXPECT_FALSE(window->Self().Find("list").ActiveSelf());
    EXPECT_TRUE(Shows("Two days of racing for keeps."));

    // Read after the details are open, so the next comparison covers the way back alone.
    const std::size_t asked = ListRequests();
    Tap("EventDetailDrawer > backButton");
    EXPECT_FALSE(detail.ActiveSelf());
    EXPECT_EQ(ListRequests(), asked);

    Tap("viewButton");
    // Escape closes just the details here; the window under them has to stay open.
    TapKey("Escape");
    EXPECT_FALSE(detail.ActiveSelf());
    EXPECT_TRUE(UIView::GetInstance(templates.EventWindow).ActiveSelf());

    // Closed on the details, it opens again on the list, fetched anew.
    Tap("viewButton");
    window->CloseWindow();
    Open();
    // Exactly one more since the reading above: opening the details twice, going back and pressing
    // Escape added none.
    EXPECT_EQ(ListRequests(), asked + 1);
    EXPECT_TRUE(window->Self().Find("list").ActiveSelf());
    EXPECT_FALSE(detail.ActiveSelf());
}

TEST_F(EventsWindowTest, AFailedListShowsTheErrorAndKeepsTheRows)
{
    const auto window = Open();
    window->CloseWindow();
    // Armed after the first load has filled the rows, so it is the reload that fails.
    link->FailNext("GetVornEventsMethod");
    Open();
    EXPECT_TRUE(
        UIView::GetInstance(VornScriptable::Get<PopupTemplates>().SimplePopup).ActiveSelf());
    EXPECT_EQ(Rows(window).size(), 5u);
}

TEST_F(EventsWindowTest, TheEventsBadgeCountsTheRunningEventsOfItsCategory)
{
    Clock().Set(base::DateTime::FromCalendar({2025, 6, 6, 21}));  // A Friday night.
    // The holder starts hidden, so the badge becomes active only at SetActive, with the clock
    // already set.
    const engine::Object holder = Instantiate(R"(import QtQuick; import vorn.badges
        Item { visible: false
               CountBadge { Script.type: "EventsBadge"; property string category: "Races" } })");
    holder.SetActive(true);
    Settle();
    const engine::Object back = holder.Children().front().Find("back");
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(back.As<ui::Text>().GetText(), "1");
}

}  // namespace
}  // namespace vorn
