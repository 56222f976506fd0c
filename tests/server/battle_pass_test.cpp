/*
 * Exercises the battle pass and event functions through signed-in players, and the cron parser
 * that understands schedules like those in the event data. The database-backed tests sign players
 * in, call server functions and move the test clock to cross a midnight, a reset or the end of a
 * run. Title data edits come before the first sign-in of a test. Small fixture helpers wrap the
 * repeated calls, while the cron test needs no fixture and passes its moments in directly.
 */
#include <climits>

#include "server/fixture.h"
#include "server/title/cron_schedule.h"
#include "vorn/core/records/battle_pass/functions.h"
#include "vorn/core/records/events/functions.h"
#include "vorn/core/records/notifications/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using base::DateTime;
using testing::UnorderedElementsAre;

constexpr char kNight[] = "night_circuit";
constexpr char kDrags[] = "drag_week";

// A malformed text makes value() throw, so a typo in a test date fails there instead of yielding a
// wrong moment to compare with.
DateTime At(std::string_view iso)
{
    return DateTime::FromIsoText(iso).value();
}

// Claims and tickets are tied to night_circuit; State and AddExp use it by default but accept
// another pass.
class BattlePass : public ServerTest {
protected:
    // The request names one pass, so its state is the first entry, and at(0) throws if the answer
    // holds none. The time zone is an offset in milliseconds.
    vorn::BattlePassUserInfo State(ApiPlayer& player, const std::string& pass = kNight,
                                   int timeZone = 0)
    {
        return player
            .Do(functions::GetProfileBattlePassStatesMethod,
                {.BattlePassID = pass, .TimeZone = timeZone})
            .ProfileStates.at(0);
    }

    // Returns the player's total in the pass after the addition, not the amount credited. The two
    // differ from the argument once a multiplier or the cap applies.
    int AddExp(ApiPlayer& player, int exp, const std::string& pass = kNight)
    {
        return player.Do(functions::AddBattlePassExpirienceMethod, {{.BattlePassID = pass}, exp})
            .ExpTable.at(pass);
    }

    // The premium flag picks the row: the same level has one reward in the simple row and another
    // in the premium row, and each is claimed separately.
    vorn::FunctionBattlePassGrantRewardResult Claim(ApiPlayer& player, int level,
                                                    bool premium = false)
    {
        return player.Do(functions::GetRewardFromBattlePassInstanceMethod,
                         {{.BattlePassID = kNight}, level, premium});
    }

    ErrorCode ClaimRefused(ApiPlayer& player, int level, bool premium = false)
    {
        return player.Refused(functions::GetRewardFromBattlePassInstanceMethod,
                              {{.BattlePassID = kNight}, level, premium});
    }

    // Leaving out the second argument makes the request concern the caller; an operator fills it
    // in to name the player who receives the ticket.
    vorn::FunctionTicketRequest Ticket(const std::string& ticketID, const std::string& to = {})
    {
        return {{to}, kNight, ticketID};
    }

    // Grants skip the purchase, so the player's balances stay as they were and a test can start
    // with the ticket's access in place.
    void Grant(ApiPlayer& player, const std::string& ticketID)
    {
        SignInAs(Right::Operator).Do(functions::GrantTicketMethod, Ticket(ticketID, player.id));
    }
};
RUN_ON_EACH_DATABASE(BattlePass);

TEST_P(BattlePass, ExperienceClimbsTheLevelsAndEachRewardIsPaidOnce)
{
    ApiPlayer ada = SignIn("ada");
    const auto states = ada.Do(functions::GetProfileBattlePassStatesMethod).ProfileStates;
    EXPECT_THAT(Each(states, &vorn::BattlePassUserInfo::BattlePassID), ElementsAre(kNight, kDrags));
    // A new player already has one reward waiting, because level 0 carries a reward and needs no
    // experience.
    EXPECT_EQ(std::tuple(states[0].InstanceID, states[0].IsActive, *states[0].EndDate,
                         states[0].PlayerLevel, states[0].RewardBadgeCount),
              std::tuple("night_circuit-6", true, At("2025-06-23T00:00:00Z"), 0, 1));

    // A level costs 100 here: 250 makes level 2 with 50 left over, and the three badges are the
    // simple rewards of levels 0, 1 and 2.
    EXPECT_EQ(AddExp(ada, 250), 250);
    const auto state = State(ada);
    EXPECT_EQ(std::tuple(state.PlayerLevel, state.ExpOfCurrentLevel, state.RewardBadgeCount),
              std::tuple(2, 50, 3));

    // Currency is credited at once: 1000 at the start plus 150 gives 1150.
    EXPECT_EQ(Claim(ada, 0).RewardResult->GrantedCurrencies->at("CR"), 150u);
    EXPECT_EQ(Balance(ada), 1150);
    // The refusals are told apart: level 0 is already claimed, its premium row needs a ticket,
    // level 3 lies above the player's level 2, and 99 is no level of the pass at all.
    EXPECT_EQ(ClaimRefused(ada, 0), ErrorCode::ALREADY_REWARDED);
    EXPECT_EQ(ClaimRefused(ada, 0, true), ErrorCode::REWARD_NOT_AVAILAVLE);
    EXPECT_EQ(ClaimRefused(ada, 3), ErrorCode::REWARD_NOT_AVAILAVLE);
    EXPECT_EQ(ClaimRefused(ada, 99), ErrorCode::INVALID_INDEX);
    EXPECT_THAT(Owned(ada), IsEmpty());
    Claim(ada, 1);
    EXPECT_THAT(Owned(ada), ElementsAre("nitro_bottle"));
    EXPECT_THAT(State(ada).CollectedSimpleReward, ElementsAre(0, 1));

    // Without a pass ID the experience goes to each active pass, so night_circuit rises from 250
    // to 280 and drag_week from 0 to 30.
    const auto all = ada.Do(functions::AddBattlePassExpirienceMethod, {{}, 30}).ExpTable;
    EXPECT_EQ(all.at(kNight), 280);
    EXPECT_EQ(all.at(kDrags), 30);
    // Adding INT_MAX to 280 would overflow an int, so the expected 2500 shows that the total is
    // clamped to the cap.
    EXPECT_EQ(AddExp(ada, INT_MAX), 2500);
    // The level stops at 19 even with full experience, since the levels above it need the extra
    // level access that premium_plus brings.
    EXPECT_EQ(State(ada).PlayerLevel, 19);
    EXPECT_EQ(ada.Refused(functions::AddBattlePassExpirienceMethod, {{.BattlePassID = kNight}, 0}),
              ErrorCode::INVALID_INPUT);
}

TEST_P(BattlePass, ThePassesRunOneAfterAnotherAndNotBeforeTheirStart)
{
    // Moves the start of drag_week past the test clock's date, which leaves night_circuit as the
    // one pass that is running.
    EditTitle("title/VornBattlePass.json", "2025-01-13", "2025-07-07");
    ApiPlayer ada = SignIn("ada");
    EXPECT_EQ(ada.Refused(functions::AddBattlePassExpirienceMethod, {{.BattlePassID = kDrags}, 5}),
              ErrorCode::BATTLE_PASS_NOT_ACTIVE);
    EXPECT_EQ(ada.Refused(functions::GetBattlePassFullInformationMethod, {.BattlePassID = "gone"}),
              ErrorCode::BATTLE_PASS_NOT_FOUND);
    // A pass that hasn't started can still be read: it is inactive, shows no badge although level
    // 0 has a reward, and its end date is that of the coming run.
    const auto drags = State(ada, kDrags);
    EXPECT_EQ(std::tuple(drags.IsActive, drags.RewardBadgeCount, *drags.EndDate),
              std::tuple(false, 0, At("2025-07-14T00:00:00Z")));
    // An addition to all passes leaves out the inactive one silently, whereas naming that pass is
    // refused.
    EXPECT_EQ(ada.Do(functions::AddBattlePassExpirienceMethod, {{}, 5}).ExpTable.size(), 1u);

    AddExp(ada, 300);
    // This is the exact end of run 6. The end is exclusive, so the same instant already belongs to
    // run 7, which starts there, lasts 28 days and begins with 0 experience despite the 300 earned
    // before.
    clock.Set(At("2025-06-23T00:00:00Z"));
    const auto next =
        ada.Do(functions::GetBattlePassFullInformationMethod, {.BattlePassID = kNight});
    EXPECT_EQ(
        std::tuple(next.ProfileState.InstanceID, next.ProfileState.PlayerExp,
                   *next.Instance.StartDate, *next.Instance.EndDate),
        std::tuple("night_circuit-7", 0, At("2025-06-23T00:00:00Z"), At("2025-07-21T00:00:00Z")));
}

// Experience alone doesn't open a reward: the timer releases levels 0 to 2 on the first local day,
// 3 to 5 on the second, and so on.
TEST_P(BattlePass, TheDailyTimerOpensThreeLevelsAtEachLocalMidnight)
{
    ApiPlayer ada = SignIn("ada");
    // Five hours behind UTC, in milliseconds, which puts local midnight at 05:00 UTC.
    constexpr int kNewYork = -5 * 3'600'000;
    // This first read tells the server the player's zone. It has to come before the default reads
    // below, which pass 0 and yet leave the daily boundary at 05:00 UTC.
    State(ada, kNight, kNewYork);
    // Level 10 is far above the levels claimed below, so the refusals come from the timer and not
    // from missing experience.
    AddExp(ada, 1000);
    // The start is local midnight marked as local time, not the matching UTC instant of 05:00.
    EXPECT_EQ(*State(ada, kNight, kNewYork).LimitStartDate,
              DateTime(At("2025-06-02T00:00:00Z").Ticks(), DateTime::Kind::Local));
    EXPECT_EQ(State(ada).RewardBadgeCount, 3);
    Claim(ada, 2);
    EXPECT_EQ(ClaimRefused(ada, 3), ErrorCode::REWARD_NOT_AVAILAVLE);

    // One minute before local midnight level 3 is still closed, although the UTC date has already
    // changed; at 05:00 it opens, while level 6 waits for the third day.
    clock.Set(At("2025-06-03T04:59:00Z"));
    EXPECT_EQ(ClaimRefused(ada, 3), ErrorCode::REWARD_NOT_AVAILAVLE);
    clock.Set(At("2025-06-03T05:00:00Z"));
    Claim(ada, 3);
    EXPECT_EQ(ClaimRefused(ada, 6), ErrorCode::REWARD_NOT_AVAILAVLE);
    // Offsets are checked against a range, and 15 hours lies outside it.
    EXPECT_EQ(ada.Refused(functions::GetProfileBattlePassStatesMethod,
                          {.BattlePassID = kNight, .TimeZone = 15 * 3'600'000}),
              ErrorCode::INVALID_INPUT);
}

TEST_P(BattlePass, ATicketIsBoughtThroughTheCatalogAndHeldOnce)
{
    ApiPlayer ada = SignIn("ada");
    const std::string card = "vornbp.night_circuit.crew_card";
    // The check before a purchase takes no money; it returns the ticket with the catalog ID that
    // the purchase then uses.
    const auto pass = ada.Do(functions::PreTicketPurchaseProccessMethod, Ticket("crew_card"));
    EXPECT_EQ(pass.PaidTickets.at(0).GetCatalogID(), card);
    // The follow-up needs a finished purchase, so calling it first finds no item.
    EXPECT_EQ(ada.Refused(functions::PostTicketPurchaseProccessMethod, Ticket("crew_card")),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    // The client states the price it expects to pay. The card costs 800, so an offer of 700 is
    // refused.
    EXPECT_TRUE(ada.Try(endpoints::kPurchase, {"VornBattlePass", card, "", "CR", 700}).error);

    // The purchase itself gives the access, so no copy waits in the inventory, and a look at the
    // pass before the follow-up changes nothing.
    EXPECT_THAT(ada.Do(endpoints::kPurchase, {"VornBattlePass", card, "", "CR", 800}).Instances,
                IsEmpty());
    EXPECT_EQ(Balance(ada), 200);
    EXPECT_THAT(Owned(ada), IsEmpty());
    const auto state = State(ada);
    EXPECT_TRUE(state.TasksAccess);
    EXPECT_FALSE(state.PremiumAccess);
    EXPECT_THAT(state.PurchasedTickets, ElementsAre(card));
    const auto bought = ada.Do(functions::PostTicketPurchaseProccessMethod, Ticket("crew_card"));
    EXPECT_EQ(std::tuple(bought.TicketCatalogID, bought.BattlePassInstanceID, bought.Ticket.ID),
              std::tuple(card, "night_circuit-6", "crew_card"));

    // The check refuses a ticket already held, and also "free" and "gold", which it doesn't find
    // among the tickets on sale.
    EXPECT_EQ(ada.Refused(functions::PreTicketPurchaseProccessMethod, Ticket("crew_card")),
              ErrorCode::ALREADY_PURCHASED);
    EXPECT_EQ(ada.Refused(functions::PreTicketPurchaseProccessMethod, Ticket("free")),
              ErrorCode::TICKET_NOT_FOUND);
    EXPECT_EQ(ada.Refused(functions::PreTicketPurchaseProccessMethod, Ticket("gold")),
              ErrorCode::TICKET_NOT_FOUND);

    // A second copy, bought past the check, is refused before it is paid for.
    SignInAs(Right::Operator).Do(functions::AddProfileCurrencyMethod, {{ada.id}, "CR", 800});
    // The balance is back at 200 + 800 = 1000, enough for another card, so the refusal is due to
    // ownership. It must leave the 1000 untouched.
    EXPECT_EQ(ada.Refusal(endpoints::kPurchase, {"VornBattlePass", card, "", "CR", 800}).Message,
              "You already own this");
    EXPECT_EQ(Balance(ada), 1000);
    EXPECT_THAT(State(ada).PurchasedTickets, ElementsAre(card));

    // The added 35 GM complete the price of 60, so a balance of 0 afterwards means that the player
    // started with 25.
    SignInAs(Right::Operator).Do(functions::AddProfileCurrencyMethod, {{ada.id}, "GM", 35});
    ada.Do(endpoints::kPurchase, {"VornBattlePass", "vornbp.night_circuit.premium", "", "GM", 60});
    EXPECT_TRUE(State(ada).PremiumAccess);
    EXPECT_EQ(std::tuple(Balance(ada, "GM"), Owned(ada).size()), std::tuple(0, 0u));
}

TEST_P(BattlePass, PremiumPlusSkipsLevelsAndOpensEveryRow)
{
    ApiPlayer ada = SignIn("ada");
    Grant(ada, "premium_plus");
    const auto state = State(ada);
    // The ticket lifts a new player straight to level 5 and also turns off the daily timer, which
    // would otherwise hold back levels 3 to 5.
    EXPECT_EQ(std::tuple(state.PlayerLevel, state.PremiumAccess, state.ExtraLevelAccess,
                         state.DisableTimeLimit, state.ExpMultiply),
              std::tuple(5, true, true, true, 1.25f));
    // Six levels, 0 to 5, with two rows each give 12 waiting rewards.
    EXPECT_EQ(state.RewardBadgeCount, 12);
    EXPECT_EQ(Claim(ada, 5, true).RewardResult->GrantedCurrencies->at("CR"), 600u);
    // The skipped levels count as 500 experience, and 1600 * 1.25 adds 2000, which lands exactly
    // on the cap of 2500.
    EXPECT_EQ(AddExp(ada, 1600), 2500);
    // The same 2500 gave level 19 without a ticket; the extra level access opens the five levels
    // above it.
    EXPECT_EQ(State(ada).PlayerLevel, 24);
    EXPECT_THAT(Claim(ada, 24, true).RewardResult->OriginReward.Lootboxes, ElementsAre("pro_box"));
    EXPECT_EQ(SignInAs(Right::Operator)
                  .Refused(functions::GrantTicketMethod, Ticket("premium_plus", ada.id)),
              ErrorCode::ALREADY_PURCHASED);

    // A reset removes the ticket's access along with the experience.
    SignInAs(Right::Operator)
        .Do(functions::ResetPlayerStateForBattlePassMethod, {{ada.id}, kNight});
    EXPECT_EQ(State(ada).PlayerExp, 0);
    EXPECT_FALSE(State(ada).PremiumAccess);
}

// Both players earn the same experience, so the ticket is the difference that decides who receives
// the bank.
TEST_P(BattlePass, TheBankIsPaidIntoTheInboxWhenTheRunEnds)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    Grant(ada, "premium");
    for (ApiPlayer* player : {&ada, &bob}) {
        AddExp(*player, 1100);
    }
    // The end date must be read before the clock moves, since afterwards the state describes the
    // next run.
    clock.Set(*State(ada).EndDate);
    for (ApiPlayer* player : {&ada, &bob}) {
        EXPECT_EQ(State(*player).PlayerLevel, 0);
    }
    const auto profileInbox = [](ApiPlayer& player) {
        return player.Do(functions::GetNotificationsMethod, {.MaxCount = 100}).Notifications;
    };
    // Having no ticket, bob gets no message, not even an empty one.
    EXPECT_THAT(profileInbox(bob), IsEmpty());
    const auto inbox = profileInbox(ada);
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].Title, "Night Circuit bank");
    EXPECT_EQ(inbox[0].Reward->BundledVirtualCurrencies.at("CR"), 1000u);
    EXPECT_EQ(inbox[0].Reward->BundledVirtualCurrencies.at("GM"), 15u);
    // Premium access belongs to one run, so it is gone in the new one.
    EXPECT_FALSE(State(ada).PremiumAccess);
}

TEST_P(BattlePass, PassTasksNeedATicketAndPayExperienceIntoThePass)
{
    // With a daily count above the size of the pool, all four tasks are drawn. The test can then
    // name any of them without depending on the draw, whose order is left open below.
    EditTitle("battle_pass_tasks.json", "\"DailyTasksCount\": 3", "\"DailyTasksCount\": 9");
    ApiPlayer ada = SignIn("ada");
    const vorn::FunctionBattlePassTasksRequest ofPass{.BattlePassID = kNight};
    EXPECT_EQ(ada.Refused(functions::GetBattlePassTasksMethod, ofPass),
              ErrorCode::TASKS_NOT_AVAILABLE);
    Grant(ada, "crew_card");

    const auto tasks = ada.Do(functions::GetBattlePassTasksMethod, ofPass);
    EXPECT_THAT(Each(tasks.Tasks, &vorn::VornTask::ID),
                UnorderedElementsAre("wins", "launches", "quarter_miles", "new_part"));
    EXPECT_EQ(*tasks.NextResetDate, At("2025-06-03T00:00:00Z"));

    const auto add = [&](const char* task, int points) {
        return ada.Do(functions::AddBattlePassTaskPointsMethod,
                      {{.BattlePassID = kNight, .TaskID = task}, points});
    };
    const auto pickup = [&](const char* task) {
        return ada.Do(functions::PickupBattlePassTaskRewardMethod,
                      {.BattlePassID = kNight, .TaskID = task});
    };
    const auto refusedPickup = [&](const char* task) {
        return ada.Refused(functions::PickupBattlePassTaskRewardMethod,
                           {.BattlePassID = kNight, .TaskID = task});
    };
    EXPECT_EQ(refusedPickup("launches"), ErrorCode::TASK_NOT_COMPLETE);
    // Nine points on a task of five stop at step 5. Completing it only makes the reward available;
    // the pass pays on pickup, so no reward comes with this answer.
    const auto won = add("wins", 9);
    EXPECT_EQ(std::tuple(won.CompleteTask, won.Task.CurrentStep(), won.Task.IsRewardAvailable()),
              std::tuple(true, 5, true));
    EXPECT_FALSE(won.RewardResult);
    EXPECT_EQ(pickup("wins").RewardResult->OriginReward.ExpirienceValue, 120);
    EXPECT_EQ(refusedPickup("wins"), ErrorCode::TASK_ALREADY_REWARDED);
    EXPECT_EQ(ada.Refused(functions::AddBattlePassTaskPointsMethod,
                          {{.BattlePassID = kNight, .TaskID = "wins"}, 1}),
              ErrorCode::TASK_ALREADY_COMPLETED);
    // The pickup paid both kinds at once: 300 CR on top of 1000, and 120 experience into the pass.
    EXPECT_EQ(std::tuple(Balance(ada), State(ada).PlayerExp), std::tuple(1300, 120));

    // Six points pass the first two tiers in one call, so the index stands at 2 while the task as
    // a whole stays open.
    const auto tiers = add("quarter_miles", 6);
    EXPECT_EQ(std::tuple(tiers.CompleteTier, tiers.CompleteTask, tiers.Task.TierIndex()),
              std::tuple(true, false, 2));
    // One pickup pays all finished tiers, here 0 and 1, and together they bring the other 120
    // experience.
    EXPECT_EQ(pickup("quarter_miles").Task.TaskState->GrantedRewards, (std::vector{0, 1}));
    EXPECT_EQ(State(ada).PlayerExp, 240);
    EXPECT_EQ(ada.Refused(functions::AddBattlePassTaskPointsMethod,
                          {{.BattlePassID = kNight, .TaskID = "pink_slip"}, 1}),
              ErrorCode::TASK_ID_NOT_FOUND);

    clock.Set(*tasks.NextResetDate);
    // The outer Each collects one field from the tasks, while testing::Each is the matcher that
    // requires 0 of each element.
    EXPECT_THAT(Each(ada.Do(functions::GetBattlePassTasksMethod, ofPass).Tasks,
                     &vorn::VornTask::CurrentStep),
                testing::Each(0));
}

// Each case swaps one correct text for a wrong one: an unknown item, currency or task group, a
// weekday that doesn't exist, or an ID used twice. The file's stem, such as VornBattlePass, is the
// name expected in the refusal.
TEST_P(BattlePass, AMistakeInThePassesOrEventsIsNamedAtStartUp)
{
    for (const auto& [file, right, wrong] :
         {std::tuple{"title/VornBattlePass.json", "\"carbon_wing\"", "\"lost_wing\""},
          {"title/VornBattlePass.json", "\"CurrencyID\": \"GM\"", "\"CurrencyID\": \"XX\""},
          {"title/VornBattlePass.json", "\"night_circuit_jobs\"", "\"lost_jobs\""},
          {"battle_pass_tasks.json", "\"nitro_bottle\"", "\"lost_bottle\""},
          {"events.json", "0 20 * * FRI", "0 20 * * FUN"},
          {"events.json", "\"ID\": \"midnight_sprint\"", "\"ID\": \"friday_night_drags\""}}) {
        ExpectRefusedAtStartUp(file, right, wrong, std::filesystem::path(file).stem().string());
    }
}

class Events : public ServerTest {
protected:
    std::vector<vorn::VornEvent> List(ApiPlayer& player, bool activeOnly,
                                      const std::string& category = {})
    {
        return player.Do(functions::GetVornEventsMethod, {{}, activeOnly, category}).Events;
    }
};
RUN_ON_EACH_DATABASE(Events);

TEST_P(Events, EachEventRunsOnItsScheduleAndCountsInItsCategoryWhileItRuns)
{
    ApiPlayer ada = SignIn("ada");
    EXPECT_THAT(List(ada, true), IsEmpty());
    // The event is between runs, so its end date still describes the last run, six hours from
    // 20:00 to 02:00, while the next run is a week after the last.
    const auto drags =
        ada.Do(functions::GetVornEventByIDMethod, {.EventID = "friday_night_drags"}).Event;
    EXPECT_EQ(std::tuple(drags.IsRunning, *drags.LastRunTime, *drags.EndDate, *drags.NextRunTime),
              std::tuple(false, At("2025-05-30T20:00:00Z"), At("2025-05-31T02:00:00Z"),
                         At("2025-06-06T20:00:00Z")));

    clock.Set(At("2025-06-03T18:00:00Z"));
    const auto running = List(ada, true);
    ASSERT_THAT(Each(running, &vorn::VornEvent::ID), ElementsAre("tuner_tuesday"));
    // A run's ID is the event's ID followed by its start to the minute: 202506031200 is 3 June,
    // 12:00.
    EXPECT_EQ(std::tuple(running[0].InstanceID, *running[0].EndDate),
              std::tuple("tuner_tuesday-202506031200", At("2025-06-04T00:00:00Z")));
    EXPECT_EQ(List(ada, false, "Races").size(), 4u);
    EXPECT_EQ(List(ada, false, "ALL").size(), 5u);
    // The badge counts running events only: Garage has one now, while Races has four events and
    // none running.
    EXPECT_EQ(ada.Do(functions::GetEventBadgeMethod, {.ByCategory = "Garage"}).Count, 1);
    EXPECT_EQ(ada.Do(functions::GetEventBadgeMethod, {.ByCategory = "Races"}).Count, 0);

    clock.Set(At("2025-07-03T00:00:00Z"));
    ada = SignIn("ada");
    EXPECT_THAT(Each(List(ada, true, "Races"), &vorn::VornEvent::ID),
                ElementsAre("midnight_sprint", "desert_heat_cup"));
    EXPECT_EQ(ada.Refused(functions::GetVornEventByIDMethod, {.EventID = "nope"}),
              ErrorCode::EVENT_NOT_FOUND);
}

TEST_P(Events, AManualEventRunsBetweenItsDates)
{
    // Puts an event with fixed dates and no cron schedule in front of the existing ones.
    EditTitle("events.json", "\"Events\": [", R"("Events": [
        {"ID": "opening_night", "Category": "Races", "DisplayName": "Opening Night",
         "StartDate": "2025-06-05T18:00:00Z", "EndDate": "2025-06-07T18:00:00Z"},)");
    ApiPlayer ada = SignIn("ada");
    // Asks the server anew on each call, so the answers follow the clock.
    const auto event = [&] {
        return ada.Do(functions::GetVornEventByIDMethod, {.EventID = "opening_night"}).Event;
    };
    // Before the start only the next run is known; during the run only its end is, because a
    // manual event doesn't repeat.
    EXPECT_EQ(std::tuple(event().IsRunning, *event().NextRunTime, event().EndDate.has_value()),
              std::tuple(false, At("2025-06-05T18:00:00Z"), false));
    clock.Set(At("2025-06-06T00:00:00Z"));
    EXPECT_EQ(std::tuple(event().IsRunning, *event().EndDate, event().NextRunTime.has_value()),
              std::tuple(true, At("2025-06-07T18:00:00Z"), false));
    // The end is exclusive, so the event has stopped at that very instant.
    clock.Set(At("2025-06-07T18:00:00Z"));
    EXPECT_FALSE(event().IsRunning);
}

TEST(CronSchedule, FindsTheFiringsAroundAMoment)
{
    struct Case {
        const char* cron;
        const char* now;
        const char* last;
        const char* next;
    };
    // Friday 17:50 rolls over to Monday 09:00. Leap days lie four years apart. With both day
    // fields set, either one is enough: Friday 6 June fires before Friday the 13th. Month and day
    // names ignore case, and 7 means Sunday.
    for (const Case& each : {
             Case{"*/15 9-17 * * 1-5", "2025-06-06T17:50:00Z", "2025-06-06T17:45:00Z",
                  "2025-06-09T09:00:00Z"},
             Case{"0 0 29 2 *", "2025-06-02T12:00:00Z", "2024-02-29T00:00:00Z",
                  "2028-02-29T00:00:00Z"},
             Case{"0 0 13 * FRI", "2025-06-02T12:00:00Z", "2025-05-30T00:00:00Z",
                  "2025-06-06T00:00:00Z"},
             Case{"30 6 * jan,Jul sun", "2025-06-02T12:00:00Z", "2025-01-26T06:30:00Z",
                  "2025-07-06T06:30:00Z"},
             Case{"0 0 * * 7", "2025-06-01T00:00:00Z", "2025-06-01T00:00:00Z",
                  "2025-06-08T00:00:00Z"},
         }) {
        SCOPED_TRACE(each.cron);
        const auto schedule = CronSchedule::Parse(each.cron);
        ASSERT_TRUE(schedule);
        // The search backwards includes the moment itself and the search forwards doesn't: in the
        // last case now is a firing, so it is the last one and the next is a week later.
        EXPECT_EQ(schedule->LastAtOrBefore(At(each.now)), At(each.last));
        EXPECT_EQ(schedule->NextAfter(At(each.now)), At(each.next));
    }
    // Among these are a missing and a surplus field, values out of range, an unknown weekday, a
    // reversed range and a step of zero.
    for (const char* wrong : {"", "* * * *", "60 * * * *", "* * 0 * *", "0 0 * * FUN",
                              "5-1 * * * *", "*/0 * * * *", "0 0 31 2 * *"}) {
        EXPECT_FALSE(CronSchedule::Parse(wrong)) << wrong;
    }
    // 31 February is well formed, so it parses, but it matches no date; the search has to end
    // without a result.
    EXPECT_FALSE(CronSchedule::Parse("0 0 31 2 *")->NextAfter(At("2025-01-01T00:00:00Z")));
}

}  // namespace
}  // namespace server
