/*
 * Works through the calendar window on the game's own server: opening on today, collecting a day,
 * buying a closed calendar and drawing its tabs and days. Open shows the window and waits for its
 * calendars, and Tabs, ChosenDays and Offered turn what is drawn into plain values. Held replies
 * let a test change tab or close the window before an answer comes, which then has to land on the
 * calendar it belongs to. The last two tests skip the server's data and draw calendars and prizes
 * they build themselves.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/progression/calendar/calendar_module.h"
#include "vorn/ui/badges/base_badge.h"
#include "vorn/ui/calendar/calendar_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const engine::TemplateProvider scenes("CalendarScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// The calendar window over the game's own server, with ann signed in on Monday, the first day of
/// the weekly calendar. The three calendars are "Strip week", "Night shift" and the "VIP garage
/// pass", which is bought with 60 gems.
class CalendarWindows : public support::BackendTest {
protected:
    void SetUp() override { LoadScene("CalendarScenes/Plain"); }

    engine::Ref<CalendarWindow> Open()
    {
        const auto window = UIView::ShowWindow<CalendarWindow>(templates.CalendarWindow);
        Settle();
        return window;
    }

    /// Each shown tab as "name badge", the badge "-" while hidden, and "locked" for a closed one.
    static std::vector<std::string> Tabs(const engine::Ref<CalendarWindow>& window)
    {
        std::vector<std::string> tabs;
        for (const auto& tab : window->Self().GetComponentsInChildren<CalendarTitle>()) {
            const engine::Object tile = tab->Self();
            // Tiles that are switched off are skipped, so a list that failed to load gives an
            // empty result.
            if (!tile.ActiveSelf()) continue;
            const engine::Object badge = tile.Find("badgeLabel");
            tabs.push_back(tile.Find("nameLabel").As<ui::Text>().GetText() + " " +
                           (badge.ActiveSelf() ? badge.As<ui::Text>().GetText() : "-") +
                           (tile.Find("lockMark").ActiveSelf() ? " locked" : ""));
        }
        return tabs;
    }

    /// The days switched on, by their titles.
    static std::vector<std::string> ChosenDays(const engine::Ref<CalendarWindow>& window)
    {
        std::vector<std::string> days;
        for (const auto& day : window->Self().GetComponentsInChildren<CalendarSlot>()) {
            // A day counts only when it is shown and its toggle is on. A calendar that is still
            // closed therefore yields no days.
            if (day->Self().ActiveSelf() && day->Toggle().IsOn())
                days.push_back(day->Self().Find("dayLabel").As<ui::Text>().GetText());
        }
        return days;
    }

    static bool Offered(const engine::Ref<CalendarWindow>& window, std::string_view button)
    {
        return window->Self().Find(button).ActiveSelf();
    }

    void GiveGems(int amount)
    {
        // The grant is made from a staff session and names ann by id. Signing her in again at the
        // end matters, because the test goes on tapping as the current player.
        SignInAsStaff();
        SUCCEEDS(
            VornModule::Get<VornCurrencyModule>().AddCurrencyToProfile(ann, "GM", amount, done));
        SignInAs("ann");
    }

    const CalendarTemplates& templates = VornScriptable::Get<CalendarTemplates>();
    const std::string ann = SignInAs("ann");
};

TEST_F(CalendarWindows, TheFirstCalendarOpensOnTodayWithItsCollection)
{
    const auto window = Open();
    EXPECT_THAT(Tabs(window),
                ElementsAre("Strip week 1", "Night shift 1", "VIP garage pass - locked"));
    EXPECT_EQ(window->CurrentCalendar()->ID, "weekly");
    EXPECT_THAT(ChosenDays(window), ElementsAre("Day 1"));
    EXPECT_TRUE(Offered(window, "collectDay"));
    EXPECT_FALSE(Offered(window, "buyCalendar"));

    Tap("VIP garage pass");
    // Changing tab needs only frames and no Settle, since the window already holds every calendar
    // from its first read.
    RunFrames();
    EXPECT_EQ(window->Self().Find("calendarName").As<ui::Text>().GetText(), "VIP garage pass");
    // A calendar not yet bought has no day to select, so the price takes the place of the collect
    // button.
    EXPECT_THAT(ChosenDays(window), IsEmpty());
    EXPECT_FALSE(Offered(window, "collectDay"));
    EXPECT_TRUE(Offered(window, "buyCalendar"));
    EXPECT_EQ(window->Self().Find("currencyValue").As<ui::Text>().GetText(), "60");
}

TEST_F(CalendarWindows, ACollectedDayLowersBothBadgesAndHidesTheButton)
{
    const auto menuBadge = Instantiate(R"(import QtQuick; import vorn.badges
        Item { CountBadge { Script.type: "CalendarBadge" } })")
                               .Find("back");
    const auto window = Open();
    // The menu badge adds up the calendars: one day in "Strip week" and one in "Night shift" make
    // 2.
    EXPECT_EQ(menuBadge.As<ui::Text>().GetText(), "2");

    // The first attempt fails on purpose: the day must stay collectable and the button on offer,
    // so that the second tap can succeed.
    link->FailNext("PickupCalendarReward");
    Tap("collectDay");
    Settle();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_TRUE(Offered(window, "collectDay"));
    // Closes the error popup before the window is used again.
    UIView::HideWindow(VornScriptable::Get<PopupTemplates>().SimplePopup);

    Tap("collectDay");
    Settle();
    EXPECT_THAT(Tabs(window),
                ElementsAre("Strip week -", "Night shift 1", "VIP garage pass - locked"));
    EXPECT_FALSE(Offered(window, "collectDay"));
    EXPECT_TRUE(window->CurrentPosition()->Rewarded);
    EXPECT_TRUE(window->Self().Find("rewardedMark").ActiveSelf());
    EXPECT_EQ(menuBadge.As<ui::Text>().GetText(), "1");
}

TEST_F(CalendarWindows, ABoughtCalendarOpensOnItsFirstDay)
{
    const auto window = Open();
    Tap("VIP garage pass");
    Tap("buyCalendar");
    Settle();
    EXPECT_TRUE(Shows("Error")) << "ann has too few gems";
    // A refused purchase must leave the button usable, since the same button is tapped again once
    // ann has the gems.
    EXPECT_TRUE(window->Self().Find("buyCalendar").As<ui::Button>().IsInteractable());
    UIView::HideWindow(VornScriptable::Get<PopupTemplates>().SimplePopup);

    // 100 gems cover the price of 60.
    GiveGems(100);
    Tap("buyCalendar");
    Settle();
    EXPECT_THAT(Tabs(window), ElementsAre("Strip week 1", "Night shift 1", "VIP garage pass 1"));
    EXPECT_FALSE(Offered(window, "buyCalendar"));
    EXPECT_THAT(ChosenDays(window), ElementsAre("Day 1"));
    EXPECT_TRUE(Offered(window, "collectDay"));
}

TEST_F(CalendarWindows, ALateCollectionLandsOnItsCalendarAndNotOnTheOneShown)
{
    const auto window = Open();
    link->HoldNext("PickupCalendarReward");
    Tap("collectDay");
    Settle();
    // The tab changes while the collection is still on its way, so the answer arrives with another
    // calendar on screen.
    Tap("Night shift");
    RunFrames();
    ReleaseReplies();
    Settle();
    EXPECT_EQ(window->CurrentCalendar()->ID, "monthly");
    EXPECT_THAT(Tabs(window),
                ElementsAre("Strip week -", "Night shift 1", "VIP garage pass - locked"));
    // Both calendars offer their first day, so an answer applied to the calendar on screen would
    // wrongly mark this one.
    EXPECT_FALSE(window->CurrentCalendar()->Positions.front().Rewarded);
    EXPECT_TRUE(Offered(window, "collectDay"));

    // Going back shows that the late answer was stored with its own calendar, even though that one
    // was not drawn when it came.
    Tap("Strip week");
    RunFrames();
    EXPECT_TRUE(window->CurrentCalendar()->Positions.front().Rewarded);
    EXPECT_FALSE(Offered(window, "collectDay"));
}

TEST_F(CalendarWindows, ALatePurchaseOpensItsCalendarsTabAndTheWindowReopensUsable)
{
    GiveGems(100);
    const auto window = Open();
    Tap("VIP garage pass");
    // Here the purchase itself goes through, and it is the read of the bought calendar that is
    // held back.
    link->HoldNext("GetCalendar");
    Tap("buyCalendar");
    Settle();
    Tap("Strip week");
    RunFrames();
    ReleaseReplies();
    Settle();
    // The late calendar unlocks its tab and gets its badge, but must not pull the player away from
    // the tab chosen since.
    EXPECT_EQ(window->CurrentCalendar()->ID, "weekly");
    EXPECT_THAT(Tabs(window), ElementsAre("Strip week 1", "Night shift 1", "VIP garage pass 1"));
    EXPECT_FALSE(Offered(window, "buyCalendar"));

    // Closed while a day is being collected: the window opens again with a button that works.
    link->HoldNext("PickupCalendarReward");
    Tap("collectDay");
    Settle();
    TapKey("Escape");
    ReleaseReplies();
    Settle();
    Open();
    Tap("Night shift");
    RunFrames();
    ASSERT_TRUE(Offered(window, "collectDay"));
    // The window was closed before the collection was answered, so the button must not come back
    // still disabled from that call.
    EXPECT_TRUE(window->Self().Find("collectDay").As<ui::Button>().IsInteractable());
}

TEST_F(CalendarWindows, ATabOrADayDrawnAfterAnotherLooksNew)
{
    const auto window = Open();
    const auto& calendars = window->Self().GetComponentInChildren<CalendarTitleScroller>()->Items();
    ASSERT_EQ(calendars.size(), 3u);
    const auto tab = engine::Template::Load(templates.CalendarTitle);
    // Calendar 2 is the locked one. The pairs draw a locked tab after an open one and the reverse,
    // so a lock mark or a badge left over from the tab before would be noticed.
    for (const auto& [a, b] : {std::pair{0, 2}, {2, 0}, {1, 2}}) {
        EXPECT_THAT(support::RecycledRowFaults(*this, tab, calendars[a], calendars[b]), IsEmpty())
            << calendars[a].ID << " then " << calendars[b].ID;
    }
    const auto& days = calendars[0].Positions;
    ASSERT_GE(days.size(), 3u);
    const auto day = engine::Template::Load(templates.CalendarSlot);
    // Day 0 is today, and the pairs move both from it to a later day and from later days back to
    // it.
    for (const auto& [a, b] : {std::pair{0, 2}, {2, 0}, {1, 0}}) {
        EXPECT_THAT(support::RecycledRowFaults(*this, day, days[a], days[b]), IsEmpty())
            << a << " then " << b;
    }
}

TEST_F(CalendarWindows, AListThatCannotBeReadLeavesTheWindowEmpty)
{
    link->FailNext("GetAllCalendars");
    const auto window = Open();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_THAT(Tabs(window), IsEmpty());
    // With no list read there is no current calendar, so code that uses it has to allow for an
    // empty result.
    EXPECT_FALSE(window->CurrentCalendar());
    EXPECT_FALSE(Offered(window, "collectDay"));
}

TEST_F(CalendarWindows, OnlyAClosedCalendarForSaleOffersItsPriceAndOnlyAnOpenOneADay)
{
    // One combination of activation and availability with what the window must offer for it. The
    // four cases cover both activation types, each open and closed.
    struct StateCase {
        ActivationType activation;
        bool available;
        bool priced;
        std::vector<std::string> chosen;
    };
    const StateCase cases[] = {
        {ActivationType::BY_PURCHASE, false, true, {}},
        {ActivationType::BY_PURCHASE, true, false, {"Day 2"}},
        {ActivationType::ALWAYS_AVAILABLE, true, false, {"Day 2"}},
        {ActivationType::ALWAYS_AVAILABLE, false, false, {}},
    };
    const auto window = Open();
    for (const StateCase& each : cases) {
        CalendarInstance calendar;
        calendar.ID = "weekly";
        calendar.DisplayName = "Test week";
        // Each case gets a price, also the calendars that are not for sale, so a hidden price must
        // come from the calendar's state and not from a missing value.
        calendar.Price = VornPrice{.CurrencyID = "GM", .CurrencyValue = 9};
        calendar.Activation = each.activation;
        calendar.IsAvailable = each.available;
        for (int day = 0; day < 3; ++day) {
            // Positions count from 0 and titles from 1, so the one active day, position 1, is the
            // "Day 2" that the cases expect.
            calendar.Positions.push_back(
                {.Position = day, .Active = day == 1, .CanBeRewarded = day == 1});
        }
        // The calendar is drawn directly, which lets the test show states that the server's three
        // calendars do not have.
        window->DrawInstance(calendar);
        RunFrames();
        SCOPED_TRACE(fmt::format("{} {}", base::EnumName(each.activation), each.available));
        EXPECT_EQ(Offered(window, "buyCalendar"), each.priced);
        // The collect button is expected exactly when a day is chosen, so the case needs no
        // separate flag for it.
        EXPECT_EQ(Offered(window, "collectDay"), !each.chosen.empty());
        EXPECT_EQ(ChosenDays(window), each.chosen);
    }
}

// A prize together with the picture and the amount that a day must draw for it.
struct DayCase {
    const char* name;
    RewardObject reward;
    std::string icon;   ///< The id whose picture the day shows; empty for none.
    std::string value;  ///< "-" while the amount is hidden.
};

TEST_F(CalendarWindows, ADayShowsTheFirstPartOfItsPrize)
{
    // One slot is drawn again for every case, so their order matters: "experience only" and
    // "nothing" each follow a case that drew a picture, which would still be there if the slot did
    // not clear it.
    const auto day = engine::Template::Load(templates.CalendarSlot)
                         .Instantiate<CalendarSlot>(Instantiate("import QtQuick; Item {}"));
    // Boxes are looked up in the same table as items, so this serves both.
    const auto items = [](const std::string& id) {
        return VornScriptable::Get<ItemsIcons>().GetSprite(id);
    };
    const DayCase cases[] = {
        {"two currencies",
         {.BundledVirtualCurrencies = {{"CR", 500}, {"GM", 5}}},
         VornScriptable::Get<CurrencyIcons>().GetSprite("CR"),
         "500"},
        // Experience has no tile: the slot drops what the day before left in it.
        {"experience only", {.AddExpirience = true, .ExpirienceValue = 300}, "", "-"},
        {"items and a box",
         {.BundledItems = {"race_fuel"}, .Lootboxes = {"street_box"}},
         items("race_fuel"),
         "-"},
        {"a box", {.Lootboxes = {"street_box"}}, items("street_box"), "-"},
        {"nothing", {}, "", "-"},
    };
    for (const DayCase& each : cases) {
        day->Display({.Position = 4, .Reward = each.reward});
        const engine::Object icon = day->Self().Find("icon");
        const engine::Object value = day->Self().Find("value");
        // A hidden part is turned into the value that the cases use for "none", so one comparison
        // covers both visibility and content.
        EXPECT_EQ(icon.ActiveSelf() ? icon.As<ui::Image>().GetSprite() : "", each.icon)
            << each.name;
        EXPECT_EQ(value.ActiveSelf() ? value.As<ui::Text>().GetText() : "-", each.value)
            << each.name;
        // Position 4 is the fifth day, and the title must be right whatever the prize is.
        EXPECT_EQ(day->Self().Find("dayLabel").As<ui::Text>().GetText(), "Day 5");
    }
}

}  // namespace
}  // namespace vorn
