/*
 * Spins the roulette wheel and collects from reward calendars as signed-in players, moving the
 * fixture's clock by hand to reach later days. Calendar requests are built by About, which adds
 * the device's offset, and Marks turns the calendar in a reply into a string that can be compared
 * in one step. Some tests run on the title as it stands, while others edit a title file before the
 * first sign-in. The last test works without the fixture: it loads altered copies of the content
 * folder and expects each to be refused.
 */
#include "server/fixture.h"
#include "server/title/title.h"
#include "vorn/core/records/calendar/functions.h"
#include "vorn/core/records/roulette/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using vorn::CalendarInstance;

constexpr int kZone = 2 * 3600 * 1000;  ///< The device's offset from UTC (ms).

vorn::FunctionCalendarRequest About(const std::string& calendarID, int zone = kZone)
{
    // The empty first part leaves ProfileID unset, so the request is about the caller. Staff
    // requests fill it in afterwards.
    return {{}, calendarID, zone};
}

/// One letter for each day: Rewarded, Missed, can be Collected, Active only, or nothing.
std::string Marks(const CalendarInstance& calendar)
{
    std::string marks;
    for (const vorn::CalendarPosition& day : calendar.Positions) {
        // The first flag that holds decides the letter, so a rewarded day shows R whatever its
        // other flags say. A week with its first day taken, the second missed and the third open
        // gives "RMC....".
        marks += day.Rewarded        ? 'R'
                 : day.Missed        ? 'M'
                 : day.CanBeRewarded ? 'C'
                 : day.Active        ? 'a'
                                     : '.';
    }
    return marks;
}

base::DateTime LocalTime(int year, int month, int day)
{
    // Midnight of the given day moved on by kZone, so 9 June becomes 02:00 on 9 June. The end
    // dates in calendar replies are compared in this form.
    return base::DateTime::FromCalendar({year, month, day}) + std::chrono::milliseconds(kZone);
}

class Rewards : public ServerTest {
protected:
    CalendarInstance Calendar(ApiPlayer& player, const std::string& id)
    {
        return player.Do(functions::GetCalendarMethod, About(id));
    }

    vorn::FunctionPickupCalendarRewardResult Pickup(ApiPlayer& player, const std::string& id,
                                                    int day)
    {
        // Days count from 0, so a week runs from 0 to 6 and 7 is refused as an invalid index.
        return player.Do(functions::PickupCalendarRewardMethod, {About(id), day});
    }

    ErrorCode RefusedPickup(ApiPlayer& player, const std::string& id, int day)
    {
        return player.Refused(functions::PickupCalendarRewardMethod, {About(id), day});
    }

    int Badge(ApiPlayer& player)
    {
        // One count for the player's calendars together: taking the weekly day lowers it from 2 to
        // 1 while the monthly one still waits.
        return player.Do(functions::GetCalendarBadgeMethod, About("")).Count;
    }

    void AddGems(ApiPlayer& player, int amount)
    {
        // A session with the Operator right adds the gems, so the player has to be named by ID.
        SignInAs(Right::Operator)
            .Do(functions::AddProfileCurrencyMethod, {{player.id}, "GM", amount});
    }
};
RUN_ON_EACH_DATABASE(Rewards);

// The fixture's clock stands at noon on Monday, 2 June 2025.

TEST_P(Rewards, TheWheelSpinsOnceADayAndGrantsWhereItStops)
{
    // The spin is random, but a weight of 0 against 3 makes pit_stop certain, so the test can
    // check exact amounts. The event's body is JSON held in a JSON string, hence its escaped
    // quotes.
    EditTitle("title/VornRoulette.json", "", R"({"Positions": [
        {"ID": "few_credits", "Weight": 0, "Reward": {"BundledVirtualCurrencies": {"CR": 5000}}},
        {"ID": "pit_stop", "Weight": 3,
         "Reward": {"BundledItems": ["repair_kit"], "BundledVirtualCurrencies": {"CR": 250}},
         "Events": {"Events": [{"EventType": "GRANT_CALENDAR_INSTANCE",
                                "ContentBodyRaw": "{\"CalendarID\":\"vip\"}"}]}}]})");
    ApiPlayer ada = SignIn("ada");
    EXPECT_THAT(
        Each(ada.Do(functions::GetRouletteTableMethod).Positions, &vorn::RoulettePosition::ID),
        ElementsAre("few_credits", "pit_stop"));

    const auto spin = ada.Do(functions::SpinRouletteMethod);
    EXPECT_EQ(spin.DroppedPosition.ID, "pit_stop");
    ASSERT_TRUE(spin.RewardResult);
    EXPECT_EQ(spin.RewardResult->GrantedCurrencies.value().at("CR"), 250u);
    // The opening 1000 plus 250. The refused second spin below leaves it as it is.
    EXPECT_EQ(Balance(ada), 1250);
    EXPECT_THAT(Owned(ada), ElementsAre("repair_kit"));
    EXPECT_TRUE(Calendar(ada, "vip").IsAvailable) << "the position's action opens the calendar";

    EXPECT_EQ(ada.Refused(functions::SpinRouletteMethod), ErrorCode::ACTION_BLOCKED);
    EXPECT_EQ(Balance(ada), 1250);
    // From noon this is 12 hours after the first spin, so the free spin returns with the new day
    // and not after a full 24 hours.
    clock.Advance(12h);  // Midnight.
    ada.Do(functions::SpinRouletteMethod);
    EXPECT_EQ(Balance(ada), 1500);
    EXPECT_EQ(SignIn("bob").Do(functions::SpinRouletteMethod).DroppedPosition.ID, "pit_stop")
        << "each player has a free spin of his own";
}

TEST_P(Rewards, TheGamesWheelGrantsWhatItStopsOn)
{
    ApiPlayer ada = SignIn("ada");
    const auto table = ada.Do(functions::GetRouletteTableMethod);
    EXPECT_GE(table.Positions.size(), 8u);
    const auto spin = ada.Do(functions::SpinRouletteMethod);
    // Here the stop is left to chance, so the test compares the spin with the table instead of
    // with a fixed prize.
    EXPECT_THAT(Each(table.Positions, &vorn::RoulettePosition::ID),
                testing::Contains(spin.DroppedPosition.ID));
    // Both optionals are read on the next line, so the test ends here if either is empty.
    ASSERT_TRUE(spin.RewardResult && spin.DroppedPosition.Reward);
    EXPECT_EQ(spin.RewardResult->OriginReward, *spin.DroppedPosition.Reward);
}

TEST_P(Rewards, AWheelWithoutPositionsIsClosed)
{
    // An empty wheel is accepted when the title loads and can still be listed; the refusal comes
    // with the spin.
    EditTitle("title/VornRoulette.json", "", R"({"Positions": []})");
    ApiPlayer ada = SignIn("ada");
    EXPECT_THAT(ada.Do(functions::GetRouletteTableMethod).Positions, IsEmpty());
    EXPECT_EQ(ada.Refused(functions::SpinRouletteMethod), ErrorCode::ROULETTE_NOT_CONFIGURED);
}

TEST_P(Rewards, AWeekOffersEachDayOnItsDayAndLosesTheDaysMissed)
{
    ApiPlayer ada = SignIn("ada");
    EXPECT_THAT(
        Each(ada.Do(functions::GetAllCalendarsMethod, About("")).Instances, &CalendarInstance::ID),
        ElementsAre("weekly", "monthly", "vip"));
    EXPECT_EQ(Badge(ada), 2) << "the free calendars' first days";

    CalendarInstance week = Calendar(ada, "weekly");
    EXPECT_EQ(Marks(week), "C......");
    EXPECT_TRUE(week.IsAvailable);
    EXPECT_FALSE(week.Price);
    // The week follows the calendar and not the player's first visit: from Monday 2 June it ends
    // on Monday 9 June.
    EXPECT_EQ(week.EndDate, LocalTime(2025, 6, 9)) << "next Monday, on the device's clock";
    EXPECT_EQ(RefusedPickup(ada, "weekly", 1), ErrorCode::REWARD_NOT_AVAILAVLE);
    EXPECT_EQ(RefusedPickup(ada, "weekly", 7), ErrorCode::INVALID_INDEX);
    EXPECT_EQ(RefusedPickup(ada, "nothing", 0), ErrorCode::CALENDAR_NOT_FOUND);
    // 15 hours is beyond the largest offset in use, UTC+14, and is refused as input before a
    // calendar is returned.
    EXPECT_EQ(ada.Refused(functions::GetCalendarMethod, About("weekly", 15 * 3600 * 1000)),
              ErrorCode::INVALID_INPUT);

    const auto taken = Pickup(ada, "weekly", 0);
    EXPECT_TRUE(taken.UpdatedPosition.Rewarded && !taken.UpdatedPosition.CanBeRewarded);
    EXPECT_EQ(taken.RewardResult.value().GrantedCurrencies.value().at("CR"), 200u);
    EXPECT_EQ(Balance(ada), 1200);
    EXPECT_EQ(RefusedPickup(ada, "weekly", 0), ErrorCode::ALREADY_REWARDED);
    EXPECT_EQ(Badge(ada), 1);

    // Monday becomes Wednesday. Tuesday's reward was not collected on its day, so it is lost and
    // stays refused.
    clock.Advance(48h);
    EXPECT_EQ(Marks(Calendar(ada, "weekly")), "RMC....");
    EXPECT_EQ(RefusedPickup(ada, "weekly", 1), ErrorCode::REWARD_NOT_AVAILAVLE);
    // With the 48 hours before, seven days have passed. It is Monday again, and both the taken and
    // the missed marks are gone.
    clock.Advance(5 * 24h);
    EXPECT_EQ(Marks(Calendar(ada, "weekly")), "C......") << "a new week";
    ApiPlayer bob = SignIn("bob");
    EXPECT_EQ(Marks(Calendar(bob, "weekly")), "C......");
}

TEST_P(Rewards, ARunOfNightsWaitsForThePlayerAndStartsAgainAfterTheLast)
{
    ApiPlayer ada = SignIn("ada");
    EXPECT_EQ(Marks(Calendar(ada, "monthly")), "C" + std::string(27, '.'));
    Pickup(ada, "monthly", 0);
    EXPECT_EQ(RefusedPickup(ada, "monthly", 1), ErrorCode::REWARD_NOT_AVAILAVLE)
        << "one night a day";

    // Three days pass, but the run moves on by pickups and not by dates, so the second night is
    // simply open.
    clock.Advance(72h);
    CalendarInstance run = Calendar(ada, "monthly");
    EXPECT_EQ(Marks(run), "RC" + std::string(26, '.')) << "nothing is missed";
    // Today is 5 June, and 27 days on is 2 July.
    EXPECT_EQ(run.EndDate, LocalTime(2025, 7, 2)) << "27 more nights from today";
    // Collects nights 1 to 27, one a day from 5 June. The clock also advances after the last
    // pickup, which brings it to 2 July, where the run has ended and a new one can begin.
    for (int night = 1; night < 28; ++night, clock.Advance(24h)) {
        Pickup(ada, "monthly", night);
    }
    ada = SignIn("ada");  // The session has run out meanwhile.
    EXPECT_EQ(Marks(Calendar(ada, "monthly")), "C" + std::string(27, '.'));
    // The newest item stands last in the list.
    EXPECT_EQ(Owned(ada).back(), "pro_box") << "the last night's prize";
}

TEST_P(Rewards, ABoughtCalendarIsPaidOnceAndRunsForItsDays)
{
    ApiPlayer ada = SignIn("ada");
    CalendarInstance vip = Calendar(ada, "vip");
    EXPECT_FALSE(vip.IsAvailable);
    EXPECT_EQ(vip.Price.value().CurrencyValue, 60);
    EXPECT_EQ(Marks(vip), std::string(14, '.'));
    EXPECT_EQ(RefusedPickup(ada, "vip", 0), ErrorCode::REWARD_NOT_AVAILAVLE);
    EXPECT_EQ(ada.Refused(functions::PreCalendarPurchaseProccessMethod, About("weekly")),
              ErrorCode::CALENDAR_CANNOT_BE_PURCHASED);

    const vorn::VornPrice price =
        ada.Do(functions::PreCalendarPurchaseProccessMethod, About("vip")).Price;
    EXPECT_EQ(price, (vorn::VornPrice{"GM", 60}));
    const services::PurchaseRequest purchase{"VornCalendar", "vip", "", "GM", 60};
    // Ada starts with 25 gems, too few for the price of 60.
    EXPECT_EQ(ada.Refusal(endpoints::kPurchase, purchase).Message, "You cannot afford this");
    AddGems(ada, 100);
    // She can pay by now, so money is not what stops these: a price of 1, the wrong currency, and
    // a calendar that is free and not for sale.
    for (const services::PurchaseRequest& bad :
         std::vector<services::PurchaseRequest>{{"VornCalendar", "vip", "", "GM", 1},
                                                {"VornCalendar", "vip", "", "CR", 60},
                                                {"VornCalendar", "weekly", "", "GM", 60}}) {
        EXPECT_TRUE(ada.Try(endpoints::kPurchase, bad).error) << bad.CurrencyCode << bad.Price;
    }
    ada.Do(endpoints::kPurchase, purchase);
    EXPECT_EQ(ada.Refusal(endpoints::kPurchase, purchase).Message,
              "You already have this calendar");
    EXPECT_EQ(ada.Refused(functions::PreCalendarPurchaseProccessMethod, About("vip")),
              ErrorCode::CALENDAR_ALREADY_PURCHASED);
    // 25 and 100 gems less one payment of 60, which also shows that the refused purchases took
    // nothing.
    EXPECT_EQ(Balance(ada, "GM"), 65);
    EXPECT_THAT(Owned(ada), IsEmpty()) << "a calendar is no item";

    vip = Calendar(ada, "vip");
    EXPECT_TRUE(vip.IsAvailable);
    // Fourteen days from the purchase on 2 June.
    EXPECT_EQ(vip.EndDate, LocalTime(2025, 6, 16));
    Pickup(ada, "vip", 0);
    // The first day pays 10 gems on top of the 65.
    EXPECT_EQ(Balance(ada, "GM"), 75);
    clock.Advance(2 * 24h);
    // Unlike the monthly run, a bought calendar loses the days on which the player does not
    // collect.
    EXPECT_EQ(Marks(Calendar(ada, "vip")), "RMC" + std::string(11, '.'));

    // 14 days after the purchase the calendar has closed. Its marks remain for reading, with the
    // one day taken and the others missed, and the price is offered again.
    clock.Advance(12 * 24h);
    vip = Calendar(ada, "vip");
    EXPECT_FALSE(vip.IsAvailable);
    EXPECT_EQ(Marks(vip), "RMMMMMMMMMMMMM");
    EXPECT_EQ(ada.Do(functions::PreCalendarPurchaseProccessMethod, About("vip")).Price, price)
        << "it may be bought again";
}

TEST_P(Rewards, StaffGrantAndResetCalendars)
{
    ApiPlayer ada = SignIn("ada");
    ApiPlayer staff = SignInAs(Right::Operator);
    Pickup(ada, "weekly", 0);
    const auto forAda = [&](const std::string& id) {
        // About leaves the request on the caller, who is staff here, so the ID points it at ada
        // instead.
        vorn::FunctionCalendarRequest request = About(id);
        request.ProfileID = ada.id;
        return request;
    };
    // The first day was collected just before, and the reset opens it again on the same day.
    EXPECT_EQ(Marks(staff.Do(functions::ResetCalendarMethod, forAda("weekly"))), "C......");
    EXPECT_TRUE(staff.Do(functions::GrantCalendarMethod, forAda("vip")).IsAvailable);
    EXPECT_EQ(staff.Refused(functions::GrantCalendarMethod, forAda("nothing")),
              ErrorCode::CALENDAR_NOT_FOUND);
    // One day each in weekly, which was reset, in monthly, and in vip, which was granted.
    EXPECT_EQ(Badge(ada), 3);
    // Her opening gems are untouched: a granted calendar costs nothing, where a bought one takes
    // 60.
    EXPECT_EQ(Balance(ada, "GM"), 25);
}

TEST_P(Rewards, AMonthlyCalendarHasTheDaysOfTheMonth)
{
    vorn::CalendarContainer calendars;
    for (const bool noPenalty : {false, true}) {
        // This reference holds until the next emplace_back may move the elements, so it is used
        // within one round of the loop.
        CalendarInstance& month = calendars.Instances.emplace_back();
        month.ID = noPenalty ? "catch_up" : "month";
        month.Enabled = true;
        month.NoPenalty = noPenalty;
        month.Template = vorn::CalendarTemplate::MONTHLY_TEMPLATE;
        // Twelve months with 31 days each, whatever the month. The server cuts the list to the
        // real length, which is 30 marks for June.
        month.MonthTemplate.emplace().Positions.assign(
            12, std::vector<vorn::CalendarPosition>(
                    31, {.Reward = vorn::RewardObject{.BundledVirtualCurrencies = {{"CR", 10}}}}));
    }
    EditTitle("title/VornCalendarContainer.json", "", base::ToJson(calendars));
    ApiPlayer ada = SignIn("ada");

    const CalendarInstance month = Calendar(ada, "month");
    // Ada first comes on 2 June, index 1, so the first day is already missed. With NoPenalty the
    // same day can still be collected, as the other calendar shows.
    EXPECT_EQ(Marks(month), "MC" + std::string(28, '.'));
    EXPECT_EQ(month.CurrentIndex, 1);
    EXPECT_EQ(month.EndDate, LocalTime(2025, 7, 1));
    EXPECT_EQ(Marks(Calendar(ada, "catch_up")), "CC" + std::string(28, '.'));
    Pickup(ada, "catch_up", 0);
    // One day is left in each: 2 June in month, and 2 June in catch_up after its first day was
    // taken.
    EXPECT_EQ(Badge(ada), 2);
}

TEST(RewardsTitle, RefusesWheelsAndCalendarsThatCannotWork)
{
    // One edit to a file of the title, from one text to another, and a phrase that the error has
    // to contain.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* problem;
    };
    for (const Case& each : std::vector<Case>{
             {"title/VornRoulette.json", "\"Weight\": 300", "\"Weight\": -1", "weight"},
             {"roulette.json", "\"spinsPerDay\": 1", "\"spinsPerDay\": 0", "a spin a day"},
             {"title/VornCalendarContainer.json", "\"ID\": \"monthly\"", "\"ID\": \"weekly\"",
              "ID of its own"},
             {"title/VornCalendarContainer.json", "\"CurrencyValue\": 60", "\"CurrencyValue\": 0",
              "without a price"},
             {"title/VornCalendarContainer.json", "\"WEEKLY_TEMPLATE\"", "\"MONTHLY_TEMPLATE\"",
              "twelve months"},
             {"title/VornCalendarContainer.json", "\"pro_box\"", "\"gold_box\"", "unknown"}}) {
        // Each case gets a fresh copy, so an edit cannot carry over into the next one.
        support::TemporaryFolder folder;
        std::filesystem::copy(base::ContentFolder() / "server", folder.Path(),
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder.Path() / each.file;
        const std::string text = base::ReadFile(file).value();
        // If the text were not in the file, the replacement would change nothing and the case
        // would load an unaltered title.
        ASSERT_THAT(text, HasSubstr(each.from));
        // The file was read in full before it is opened for writing, which empties it. The
        // temporary stream closes at the end of this statement, so the new text is on disk when
        // Load reads it.
        std::ofstream(file) << base::ReplaceAll(text, each.from, each.to);
        try {
            Title::Load(folder.Path());
            // Reached if Load accepts the altered title. It records the failure with the wrong
            // text and lets the remaining cases run.
            ADD_FAILURE() << each.to;
        } catch (const base::ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.problem));
        }
    }
}

}  // namespace
}  // namespace server
