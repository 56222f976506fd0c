/*
 * Plays through the store window and its special offers as a signed-in player: listing, buying,
 * limits, refused or late replies, and reused rows. The tests open a window through UIView, press
 * buttons as a player would, and compare rows flattened into ShownItem values, so that a single
 * comparison covers name, prices and limit line. The link counts the calls sent and holds or fails
 * chosen ones, while the fixture's clock is moved to test countdowns. Rows, tabs and banners are
 * reused, so the helpers skip hidden ones, and a row must be looked up again once another store
 * has been shown.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/store/store_module.h"
#include "vorn/ui/store/special_offers.h"
#include "vorn/ui/store/store_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Serves the paths that start with "StoreScenes/". "PerTitle" is a store window that loads one
// store at a time; any other name, such as "Plain", gives an empty scene on which windows can be
// opened.
const engine::TemplateProvider scenes("StoreScenes/", [](std::string_view name) {
    if (name == "PerTitle") {
        return engine::Template::FromText(R"(import QtQuick; import vorn.store
                                             StoreWindow { loadType: "LOAD_PER_TITLE" })");
    }
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// A shown row as its name, each price as "code value" with its discount and whether it can be
/// pressed, and its limit line.
struct ShownItem {
    std::string name;
    std::vector<std::string> prices;
    std::string notification;

    // Compares all three members, so a test can take a row before an action and check afterwards
    // that nothing in it changed.
    bool operator==(const ShownItem&) const = default;
    // Lets a failed comparison print the row in readable form.
    friend std::ostream& operator<<(std::ostream& out, const ShownItem& item)
    {
        out << item.name << " [";
        for (const std::string& price : item.prices)
            out << price << "; ";
        return out << "] " << item.notification;
    }
};

class StoreWindows : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("StoreScenes/Plain");
        Settle();
    }

    // By default opens the configured store window; a test passes a path to get the per-title one.
    // Settle lets the replies arrive, so the rows are ready when the handle is returned.
    engine::Object Open(
        const TemplatePath& path = VornScriptable::Get<StoreTemplates>().StoreWindows)
    {
        const engine::Object window = UIView::ShowWindow(path);
        Settle();
        return window;
    }

    // Asks for activity in the whole hierarchy, not just the row's own flag, so rows under a
    // hidden parent are left out too.
    static std::vector<engine::Object> ShownRows(const engine::Object& window)
    {
        std::vector<engine::Object> rows;
        for (const auto& row : window.GetComponentsInChildren<StoreItem>()) {
            if (row->Self().ActiveInHierarchy()) rows.push_back(row->Self());
        }
        return rows;
    }

    // The parts of a price are appended in a fixed order. A price of 90 CR with a 10% discount
    // reads "CR 90 -10%", and "CR 90 -10% off" once its button is locked: "off" means that it
    // cannot be pressed and is not part of the discount.
    static ShownItem Describe(const engine::Object& row)
    {
        ShownItem shown{row.Find("displayName").As<ui::Text>().GetText(),
                        {},
                        row.Find("notification").As<ui::Text>().GetText()};
        for (const auto& button : row.GetComponentsInChildren<StorePurchaseButton>()) {
            const engine::Object self = button->Self();
            // A row can hold more buttons than its item has prices; the hidden ones are not prices
            // the player sees.
            if (!self.ActiveSelf()) continue;
            std::string price = button->Code() + " " + std::to_string(button->Value());
            if (self.Find("discountObject").ActiveSelf()) {
                price += " " + self.Find("discountObject").Get<std::string>("text");
            }
            if (!self.As<ui::Button>().IsInteractable()) price += " off";
            shown.prices.push_back(price);
        }
        return shown;
    }

    static std::vector<ShownItem> DescribeAll(const engine::Object& window)
    {
        std::vector<ShownItem> shown;
        for (const engine::Object& row : ShownRows(window))
            shown.push_back(Describe(row));
        return shown;
    }

    static std::vector<std::string> Tabs(const engine::Object& window)
    {
        std::vector<std::string> tabs;
        for (const auto& tab : window.GetComponentsInChildren<StoreTitle>()) {
            if (tab->Self().ActiveSelf()) tabs.push_back(tab->Store().ID);
        }
        return tabs;
    }

    engine::Ref<StorePurchaseButton> PriceOf(const engine::Object& row, const std::string& code)
    {
        for (const auto& button : row.GetComponentsInChildren<StorePurchaseButton>()) {
            if (button->Self().ActiveSelf() && button->Code() == code) return button;
        }
        // Records the failure without stopping the test, since a fatal assertion cannot be used in
        // a function that returns a value. The caller receives an empty reference.
        ADD_FAILURE() << "no price in " << code;
        return {};
    }

    engine::Object RowOf(const engine::Object& window, const std::string& itemID)
    {
        for (const engine::Object& row : ShownRows(window)) {
            if (row.GetComponent<StoreItem>()->Item().ItemID == itemID) return row;
        }
        ADD_FAILURE() << "no row for " << itemID;
        return {};
    }

    /// Presses the button where the player sees it.
    void Press(const engine::Ref<StorePurchaseButton>& button)
    {
        // Tap finds its target by name, and several price buttons can be on screen, so this one is
        // given a unique name for the press. The name is taken back afterwards, or the next press
        // could find two buttons called "pressed".
        button->Self().Set("objectName", std::string("pressed"));
        Tap("pressed");
        button->Self().Set("objectName", std::string());
        Settle();
    }

    // Initialised while the fixture is constructed, so Ann is signed in before SetUp loads the
    // scene.
    const std::string ann = SignInAs("ann");
};

// The six rows cover an item with two prices, a discounted one and daily limits. No store is
// requested by its ID, because this window does not load title by title.
TEST_F(StoreWindows, TheStoreListsItsItemsWithAButtonForEachPriceAndTheLimitLeft)
{
    const engine::Object window = Open();
    EXPECT_THAT(Tabs(window), ElementsAre("street"));
    const std::vector<engine::Object> rows = ShownRows(window);
    ASSERT_THAT(rows, SizeIs(6));
    EXPECT_EQ(Describe(rows[1]),
              (ShownItem{"Nitro bottle", {"CR 140", "GM 2"}, "Available today : 5"}));
    EXPECT_EQ(Describe(rows[3]), (ShownItem{"Race fuel", {"CR 90 -10%"}, "Available today : 3"}));
    EXPECT_THAT(Describe(rows[5]).prices, ElementsAre("GM 8 -20%"));
    EXPECT_THAT(link->Sent("GetStoreByID"), IsEmpty());
}

// Race fuel starts with 3 purchases a day. The first leaves 2, and two more use up the limit,
// which locks the price and turns the limit line into a countdown.
TEST_F(StoreWindows, BuyingUpToTheLimitLocksThePricesAndCountsDownToTheReset)
{
    const engine::Object window = Open();
    const engine::Object fuel = RowOf(window, "race_fuel");
    Press(PriceOf(fuel, "CR"));
    EXPECT_TRUE(Shows("Success Purchase"));
    EXPECT_EQ(link->Sent("PostStorePurchaseProccess").size(), 1u);
    EXPECT_THAT(link->Sent("purchase").at(0), testing::HasSubstr("90"))
        << "the discount labels the price and never changes what is paid";
    Tap("OK");
    EXPECT_EQ(Describe(fuel).notification, "Available today : 2");

    Press(PriceOf(fuel, "CR"));
    Tap("OK");
    Press(PriceOf(fuel, "CR"));
    Tap("OK");
    // The limit is counted in UTC days: it resets at midnight.
    Clock().Set(base::DateTime::FromCalendar({2025, 6, 2, 20, 55, 54}) + 500ms);
    RunFrames();
    // From 20:55:54.5 to midnight there are 3 hours, 4 minutes and 5.5 seconds, shown as 03:04:05.
    // The extra half second keeps the frames run here from tipping the display into the next
    // second; 5 seconds later it reads 03:04:00.
    EXPECT_EQ(Describe(fuel),
              (ShownItem{"Race fuel", {"CR 90 -10% off"}, "Available in 03:04:05"}));
    RunSeconds(5);
    EXPECT_EQ(Describe(fuel).notification, "Available in 03:04:00");

    const engine::Object pack = RowOf(window, "starter_pack");
    Press(PriceOf(pack, "GM"));
    Tap("OK");
    RunFrames();
    // This limit has no reset to wait for, so the line shows no countdown.
    EXPECT_EQ(Describe(pack).notification, "Not available");

    window.GetComponent<StoreWindow>()->CloseStore();
    Open();
    // Opening the window again must not unlock the price: the used-up limit has to hold beyond the
    // rows that were on screen.
    EXPECT_THAT(Describe(RowOf(window, "race_fuel")).prices, ElementsAre("CR 90 -10% off"));
}

// The call made before the payment fails, so the limit must not be counted down and the button
// must be free again. The row is described before the press and compared as a whole.
TEST_F(StoreWindows, ARefusedPurchaseShowsTheServersMessageAndLeavesTheRowAsItWas)
{
    const engine::Object window = Open();
    const engine::Object box = RowOf(window, "street_box");
    const ShownItem before = Describe(box);
    link->FailNext("PreStorePurchaseProccess");
    Press(PriceOf(box, "GM"));
    EXPECT_TRUE(Shows("Error"));
    EXPECT_EQ(Describe(box), before);
    Tap("OK");
}

// Titles and items are separate calls in this mode: one for the titles, one for the chosen store,
// and none for all stores together.
TEST_F(StoreWindows, AStoreReadPerTitleAsksForTheChosenStoreEachTimeTheWindowOpens)
{
    const engine::Object window = Open("StoreScenes/PerTitle");
    EXPECT_THAT(link->Sent("GetAllStoreTitles"), SizeIs(1));
    EXPECT_THAT(link->Sent("GetStoreByID"), SizeIs(1));
    EXPECT_THAT(link->Sent("GetAllStores"), IsEmpty());
    EXPECT_THAT(ShownRows(window), SizeIs(6));

    window.SetActive(false);
    Open("StoreScenes/PerTitle");
    // The count runs over the whole test, so 2 means exactly one new request for the second
    // opening.
    EXPECT_THAT(link->Sent("GetStoreByID"), SizeIs(2));
    EXPECT_THAT(ShownRows(window), SizeIs(6));
}

TEST_F(StoreWindows, AStoreReadPerTitleShowsTheTabChosenLastWhicheverAnswerComesLast)
{
    // The experience opens the workshop, without which there would be no second tab to tap.
    SUCCEEDS(profile.AddExpirienceToProfile(250, done));
    const engine::Object window = Open("StoreScenes/PerTitle");
    const auto items = window.Find("contentScroller").As<ui::LoadArea>();
    link->HoldNext("GetStoreByID");
    Tap("Workshop");
    Settle();
    // The old items stay in place while the answer is awaited, and the waiting state is what tells
    // them apart from loaded ones.
    EXPECT_EQ(items.State(), ui::LoadState::Waiting) << "the street's items stand for the workshop";
    Tap("Street market");
    Settle();
    link->ReleaseReplies();
    Settle();
    // Both stores have six rows, so the count alone would not reveal a late workshop answer drawn
    // over the street's. The name of the first row does.
    EXPECT_EQ(Describe(ShownRows(window).at(0)).name, "Street tyres");
    EXPECT_THAT(ShownRows(window), SizeIs(6));
    EXPECT_EQ(items.State(), ui::LoadState::Shown);
}

// The same row objects show whichever store is chosen. A purchase answer therefore has to find its
// item by identity and not by the row on which the button was pressed.
TEST_F(StoreWindows, APurchaseLandsOnTheItemBoughtWhicheverStoreTheListShowsWhenItsAnswerComes)
{
    SUCCEEDS(profile.AddExpirienceToProfile(250, done));  // The workshop opens at level 3.
    const engine::Object window = Open();
    ASSERT_THAT(Tabs(window), ElementsAre("street", "workshop"));
    link->HoldNext("PostStorePurchaseProccess");
    Press(PriceOf(RowOf(window, "nitro_bottle"), "CR"));
    // Both currencies are locked although only CR was pressed, since either would buy the item a
    // second time.
    EXPECT_THAT(Describe(RowOf(window, "nitro_bottle")).prices,
                ElementsAre("CR 140 off", "GM 2 off"))
        << "a second press would pay twice";

    Tap("Workshop");
    Settle();
    // Taken while the purchase is still unanswered, so the comparison after the release shows
    // whether the late answer touched any of the six rows.
    const std::vector<ShownItem> workshop = DescribeAll(window);
    ASSERT_THAT(workshop, SizeIs(6));
    link->ReleaseReplies();
    Settle();
    EXPECT_EQ(DescribeAll(window), workshop) << "the nitro's row shows the workshop's item now";

    Tap("Street market");
    Settle();
    // The answer was not lost while the other store was shown: the limit went from 5 to 4 and both
    // prices can be pressed again.
    EXPECT_EQ(Describe(RowOf(window, "nitro_bottle")),
              (ShownItem{"Nitro bottle", {"CR 140", "GM 2"}, "Available today : 4"}));
}

// The payment succeeds and only the call after it fails, so the player still sees a success. The
// limit cannot be taken from the lost reply and is read again with one request for the item: 1
// minus the purchase leaves none.
TEST_F(StoreWindows, APurchaseWhoseFollowUpIsLostReadsTheLimitAgain)
{
    const engine::Object window = Open();
    const engine::Object pack = RowOf(window, "starter_pack");
    ASSERT_EQ(Describe(pack).notification, "Available all the time : 1");
    link->FailNext("PostStorePurchaseProccess");
    Press(PriceOf(pack, "GM"));
    EXPECT_TRUE(Shows("Success Purchase"));
    Tap("OK");
    RunFrames();
    EXPECT_EQ(Describe(pack), (ShownItem{"Rookie bundle", {"GM 8 -20% off"}, "Not available"}));
    EXPECT_THAT(link->Sent("GetStoreItemByID"), SizeIs(1));
}

// The two items are chosen to differ in what they switch on. The fuel has a discount and a limit
// but no description; the tyres have a description, neither of the others, and their currencies in
// reverse order.
TEST_F(StoreWindows, ARowDrawnAgainLooksLikeANewOne)
{
    VornStoreItem fuel;
    fuel.ItemID = "race_fuel";
    fuel.StoreID = "street";
    fuel.DisplayName = "Race fuel";
    fuel.Prices = {{"CR", 90}, {"GM", 2}};
    fuel.Discounts = {{"CR", 10}};
    fuel.HasQuantityLimit = true;
    fuel.Limitation = StoreLimitationInfo{.LimitPeriod = DatePeriod::AllTime, .MaxQuantity = 1};
    VornStoreItem tyres;
    tyres.ItemID = "street_tyres";
    tyres.StoreID = "street";
    tyres.DisplayName = "Street tyres";
    tyres.Description = "Honest rubber";
    tyres.Prices = {{"GM", 4}, {"CR", 180}};
    const auto row = engine::Template::Load(VornScriptable::Get<StoreTemplates>().StoreItem);
    EXPECT_THAT(support::RecycledRowFaults(*this, row, fuel, tyres), IsEmpty());
    // Both directions are needed, because each item leaves something behind that only the other
    // one has to clear.
    EXPECT_THAT(support::RecycledRowFaults(*this, row, tyres, fuel), IsEmpty());

    // A tab that the player chose, drawn again for another store.
    VornStoreTitle street;
    street.ID = "street";
    street.DisplayName = "Street market";
    VornStoreTitle workshop;
    workshop.ID = "workshop";
    workshop.DisplayName = "Workshop";
    const auto chosen = [](const engine::Object& tab, const VornStoreTitle& title) {
        tab.GetComponent<StoreTitle>()->Display(title);
        // Only the first title is switched on, so the workshop's tab must come out unchosen
        // through Display alone.
        if (title.ID == "street") tab.As<ui::Toggle>().SetOn(true);
    };
    EXPECT_THAT(support::RecycledRowFaults<VornStoreTitle>(
                    *this, engine::Template::Load(VornScriptable::Get<StoreTemplates>().StoreTitle),
                    street, workshop, chosen),
                IsEmpty());
}

// One offer window serves all offers. The answer for the first offer comes after the window has
// been closed and opened for the second, and must neither close it, lock its button nor announce a
// success.
TEST_F(StoreWindows, AnOfferBoughtAndClosedLeavesTheOfferOpenedSinceAlone)
{
    Open();
    Tap("offerBanner");
    const auto offer = UIView::GetInstance<SpecialOfferWindow>(
        VornScriptable::Get<StoreTemplates>().SpecialOfferWindow);
    link->HoldNext("PostStorePurchaseProccess");
    const auto price = offer->Self().GetComponentInChildren<StorePurchaseButton>();
    Press(price);
    EXPECT_FALSE(price->Self().As<ui::Button>().IsInteractable())
        << "a second press would pay twice";
    offer->CloseWindow();
    Tap("offerBanner #2");
    ASSERT_EQ(offer->Offer()->ItemID, "workshop_pack");
    link->ReleaseReplies();
    Settle();
    EXPECT_TRUE(offer->Self().ActiveSelf());
    EXPECT_EQ(offer->Offer()->ItemID, "workshop_pack");
    // This is the same button object that was locked for the first offer; showing another offer
    // has to free it.
    EXPECT_TRUE(price->Self().As<ui::Button>().IsInteractable());
    EXPECT_FALSE(Shows("Success Purchase"));
}

// Gives each visible banner as its item ID and countdown, in order. A visible banner is expected
// to have an offer, because value() throws on an empty one.
std::vector<std::string> Banners(const engine::Object& window)
{
    std::vector<std::string> shown;
    for (const auto& banner : window.GetComponentsInChildren<SpecialOfferFrame>()) {
        if (!banner->Self().ActiveSelf()) {
            continue;
        }
        shown.push_back(banner->Offer().value().ItemID + " " +
                        banner->Self().Find("label").As<ui::Text>().GetText());
    }
    return shown;
}

// The countdowns put the clock just past noon on Monday, 2 June 2025: less than 12 hours to
// midnight, and 6 days more to the next Monday, 9 June.
TEST_F(StoreWindows, TheBannersCountDownToTheirOffersEndAndABoughtOfferLeaves)
{
    const engine::Object window = Open();
    RunFrames();
    // The daily offer ends at midnight, the weekly one on Monday at midnight (UTC).
    EXPECT_THAT(Banners(window), ElementsAre("pro_box 11:59:59", "workshop_pack 6 Days 11:59:59"));

    Tap("offerBanner");
    const auto offer = UIView::GetInstance<SpecialOfferWindow>(
        VornScriptable::Get<StoreTemplates>().SpecialOfferWindow);
    ASSERT_TRUE(offer && offer->Self().ActiveSelf());
    EXPECT_EQ(offer->Self().Find("displayName").As<ui::Text>().GetText(), "Midnight box");
    const auto price = offer->Self().GetComponentInChildren<StorePurchaseButton>();
    EXPECT_EQ(price->Code() + " " + std::to_string(price->Value()), "GM 10");
    Press(price);
    EXPECT_TRUE(Shows("Success Purchase"));
    EXPECT_FALSE(offer->Self().ActiveSelf());
    // The bought offer's banner goes at once, without the store being opened again, and the weekly
    // one moves up to first place.
    EXPECT_THAT(Banners(window), ElementsAre("workshop_pack 6 Days 11:59:59"));
    Tap("OK");

    window.SetActive(false);
    Open();
    EXPECT_THAT(Banners(window), SizeIs(1)) << "the pooled second banner stays hidden";
    // Moves the clock to the exact end of the weekly offer. The end itself counts as over, so no
    // banner may remain after the next frames.
    Clock().Set(base::DateTime::FromCalendar({2025, 6, 9}));
    RunFrames();
    EXPECT_THAT(Banners(window), IsEmpty());
}

}  // namespace
}  // namespace vorn
