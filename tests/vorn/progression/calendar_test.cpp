/*
 * Checks calendars from listing to purchase, with the order of events and callbacks read from the
 * shared steps list. The clock is set by hand, so a test reaches the next day's reward by
 * advancing it. Collected rewards also pass into the currency and inventory modules, whose caches
 * and events are compared too. A purchase pays first and reads the calendar back afterwards, so it
 * can still fail once the money is gone.
 */
#include "support/backend_fixture.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/progression/calendar/calendar_module.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Calendars : public support::BackendTest {
protected:
    void SetUp() override
    {
        currency.OnCurrencyUpdated.Add([&](const VornCurrency& balance) {
            steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
        });
        inventory.OnItemAdded.Add(Note("item"));
        calendar.OnRewardCollected.Add(Note("collected"));
        calendar.OnCalendarReseted.Add(Note("reset"));
        calendar.OnCalendarGranted.Add(Note("granted"));
        calendar.OnCalendarPurchased.Add(Note("purchased"));
    }

    /// Signs in as staff for long enough to give the player gems.
    void GiveGems(const std::string& player, int amount)
    {
        // Changing accounts is needed to add currency to a profile by ID; the player is signed in
        // again afterwards, and the steps of the detour are cleared so that tests start from an
        // empty list.
        SignInAsStaff();
        SUCCEEDS(currency.AddCurrencyToProfile(player, "GM", amount, done));
        SignInAs(player == ann ? "ann" : "bob");
        steps.clear();
    }

    VornCalendarModule& calendar = VornModule::Get<VornCalendarModule>();
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    const std::string ann = SignInAs("ann");
};

// The game's clock stands at noon on Monday, 2 June 2025.

TEST_F(Calendars, TheListAndTheBadgeComeWithTheTimeZone)
{
    // Three hours are 3 * 3600 * 1000 = 10800000 milliseconds, the value looked for in the
    // requests below.
    const base::ManualClock inMoscow(base::UtcNow(), std::chrono::hours(3));
    const auto all = RESULT_OF(VornGetAllCalendarsResult, calendar.GetAllAvailableCalendars(done));
    ASSERT_EQ(all.Instances.size(), 3u);
    for (const CalendarInstance& each : all.Instances) {
        EXPECT_FALSE(AvatarUtils::GetSprite(each).empty()) << each.ID;
        EXPECT_EQ(
            RESULT_OF(VornGetCalendarResult, calendar.GetCalendarByID(each.ID, done)).Calendar,
            each);
    }
    // The countdown ignores the zone: noon on Monday to midnight UTC a week on is 6 days and 12
    // hours, where Moscow's midnight would leave 6 days and 9 hours.
    EXPECT_EQ(CalendarTXTHandler::GetNotification(all.Instances.at(0)), "End in 6 Days 12:00:00")
        << "to midnight UTC next Monday";
    EXPECT_EQ(CalendarTXTHandler::GetNotification(all.Instances.at(2)), "Not Available");
    EXPECT_EQ(RESULT_OF(VornBadgeResult, calendar.GetCalendarBadge(done)).Count, 2);

    for (const char* call : {"GetAllCalendars", "GetCalendar", "GetCalendarBadge"}) {
        EXPECT_THAT(link->Sent(call), Each(HasSubstr("\"TimeZone\":10800000"))) << call;
    }
    EXPECT_THAT(TakeSteps(), Each("done"));
}

TEST_F(Calendars, ACollectionAnswersBeforeItsEventAndFillsTheCaches)
{
    const auto monday =
        RESULT_OF(VornPickupCalendarReward, calendar.PickupReward("weekly", 0, done));
    EXPECT_TRUE(monday.UpdatedPosition.Rewarded);
    EXPECT_EQ(monday.RewardResult.value().OriginReward.BundledVirtualCurrencies.at("CR"), 200u);
    // "collected" follows the callback here, while reset, grant and purchase raise their events
    // before it. The balance comes last: 1000 + 200 = 1200.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "collected", "1200 CR"));

    // Position 1 belongs to the second day, so the clock has to move before it can be collected.
    Clock().Advance(24h);
    const auto tuesday =
        RESULT_OF(VornPickupCalendarReward, calendar.PickupReward("weekly", 1, done));
    EXPECT_EQ(tuesday.UpdatedPosition.Position, 1);
    // The item is in the inventory before the callback runs, so the callback may already read it
    // from the cache.
    EXPECT_THAT(TakeSteps(), ElementsAre("item", "done", "collected"));
    EXPECT_EQ(inventory.GetInventoryFromCache(nullptr).VornInstances.at(0).ItemID, "nitro_bottle");

    EXPECT_EQ(ERROR_OF(calendar.PickupReward("weekly", 1, done)).VornCode,
              ErrorCode::ALREADY_REWARDED);
    // On Tuesday the seventh position is still ahead, which is a different refusal from a reward
    // already taken.
    EXPECT_EQ(ERROR_OF(calendar.PickupReward("weekly", 6, done)).VornCode,
              ErrorCode::REWARD_NOT_AVAILAVLE);
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done"));
}

TEST_F(Calendars, OnlyStaffResetAndGrantAndTheirEventsComeFirst)
{
    EXPECT_EQ(ERROR_OF(calendar.ResetCalendar("weekly", done)).VornCode,
              ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(ERROR_OF(calendar.GrantCalendar("vip", done)).VornCode, ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done"));

    SignInAsStaff();
    // Gives the reset something to undo; afterwards position 0 can be collected again.
    SUCCEEDS(calendar.PickupReward("weekly", 0, done));
    const auto reset = RESULT_OF(VornResetCalendarResult, calendar.ResetCalendar("weekly", done));
    EXPECT_TRUE(reset.NewCalendar.Positions.at(0).CanBeRewarded);
    EXPECT_TRUE(RESULT_OF(VornGrantCalendarResult, calendar.GrantCalendar("vip", done))
                    .NewCalendar.IsAvailable);
    EXPECT_THAT(TakeSteps(),
                ElementsAre("done", "collected", "1200 CR", "reset", "done", "granted", "done"));
}

TEST_F(Calendars, APurchasePaysTheServersPriceAndReadsTheCalendarBack)
{
    EXPECT_EQ(ERROR_OF(calendar.PurchaseCalendar("weekly", done)).VornCode,
              ErrorCode::CALENDAR_CANNOT_BE_PURCHASED);
    EXPECT_THAT(ERROR_OF(calendar.PurchaseCalendar("vip", done)).Message,
                HasSubstr("cannot afford"));
    // Only vip got as far as paying. The weekly calendar was turned down before a payment was
    // sent.
    EXPECT_THAT(link->Sent("purchase").size(), 1u);
    EXPECT_THAT(link->Sent("GetCalendar"), IsEmpty());

    GiveGems(ann, 100);
    const auto bought =
        RESULT_OF(VornPurchaseCalendarResult, calendar.PurchaseCalendar("vip", done));
    EXPECT_EQ(std::pair(bought.PriceCode, bought.PriceValue), std::pair(std::string("GM"), 60));
    EXPECT_TRUE(bought.PurchasedInstance.IsAvailable);
    // The player had 25 gems of her own: 25 + 100 - 60 = 65, and 25 alone did not cover the price
    // of 60 above.
    EXPECT_THAT(TakeSteps(), ElementsAre("purchased", "done", "65 GM"));
    EXPECT_EQ(ERROR_OF(calendar.PurchaseCalendar("vip", done)).VornCode,
              ErrorCode::CALENDAR_ALREADY_PURCHASED);
    // One refused and one successful payment; the repeated purchase stopped before sending a
    // third.
    EXPECT_THAT(link->Sent("purchase").size(), 2u);
}

TEST_F(Calendars, APurchaseWhoseCalendarCannotBeReadBackFailsButShowsWhatWasPaid)
{
    GiveGems(ann, 100);
    // The payment succeeds and only the reading back fails, so the caller gets an error and no
    // "purchased" event, though the balance is still refreshed.
    link->FailNext("GetCalendar");
    ERROR_OF(calendar.PurchaseCalendar("vip", done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "65 GM"));
    EXPECT_EQ(currency.GetFromCache("GM").Value, 65);
    // The calendar is owned despite the error, so a caller should read it again before concluding
    // that nothing was bought.
    EXPECT_TRUE(RESULT_OF(VornGetCalendarResult, calendar.GetCalendarByID("vip", done))
                    .Calendar.IsAvailable);
}

}  // namespace
}  // namespace vorn
