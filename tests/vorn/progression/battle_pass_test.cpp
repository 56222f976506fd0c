/*
 * Checks battle passes and scheduled events against the test backend: what the calls return, what
 * is sent, and how pass events fall around the callback. The pass fixture turns events into words
 * in the shared steps list and leaves signing in to the tests, since some of them change accounts
 * half way. Buying a ticket is the longest path, a check, a payment and a follow-up call in that
 * order, and the tests fail or hold one of these at a time. The scheduled events are checked
 * through results and requests alone.
 */
#include "base/log.h"
#include "support/backend_fixture.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/progression/battle_pass/battle_pass_module.h"
#include "vorn/progression/events/events_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr char kNight[] = "night_circuit";
constexpr char kDrags[] = "drag_week";

/// Notes the pass events, balance changes and new items as steps.
class BattlePass : public support::BackendTest {
protected:
    void SetUp() override
    {
        battlePass.OnExpirienceAdded.Add([&](const std::string& id, int exp) {
            // The number is the pass's new total, not the amount added: 50 and then 10 more are
            // noted as "night_circuit 60".
            steps.push_back(fmt::format("{} {}", id, exp));
        });
        battlePass.OnRewardRecived.Add(Note("reward"));
        battlePass.OnTicketPurchased.Add(
            [&](const BattlePassTicket& ticket) { steps.push_back("ticket " + ticket.ID); });
        VornModule::Get<VornCurrencyModule>().OnCurrencyUpdated.Add(
            [&](const VornCurrency& balance) {
                steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
            });
        VornModule::Get<VornInventoryModule>().OnItemAdded.Add(Note("item"));
    }

    IBattlePass& battlePass = VornModule::Get<VornBattlePassModule>();
};

TEST_F(BattlePass, TheStatesAndTheWholePassComeFromTheServer)
{
    SignInAs("ann");
    const auto states =
        RESULT_OF(VornGetPlayerBattlePassStatesResult, battlePass.GetBattlePassStates(done));
    EXPECT_THAT(states.States, ElementsAre(Field(&BattlePassUserInfo::BattlePassID, kNight),
                                           Field(&BattlePassUserInfo::BattlePassID, kDrags)));
    // A single pass comes back in the same list-shaped result, with one entry.
    EXPECT_EQ(
        RESULT_OF(VornGetPlayerBattlePassStatesResult, battlePass.GetBattlePassState(kDrags, done))
            .States.size(),
        1u);

    const auto full = RESULT_OF(VornGetBattlePassFullInformationResult,
                                battlePass.GetBattlePassFullInformation(kNight, done));
    EXPECT_EQ(full.Instance.DisplayName, "Night Circuit");
    EXPECT_TRUE(full.ProfileState.IsActive);
    EXPECT_EQ(full.GetLevelTreeDetailList().size(), 25u);
    const auto bank = full.GetBankLevelTree();
    // Stops the test on a wrong size, because bank[3] is read next.
    ASSERT_EQ(bank.size(), 4u);
    // The bank keeps the positions its nodes have in the whole tree, so its four entries run from
    // index 5 to index 19, not from 0 to 3.
    EXPECT_EQ(std::tuple(bank[0].TargetIndex, bank[3].TargetIndex, bank[3].Available),
              std::tuple(5, 19, false));
    EXPECT_EQ(ERROR_OF(battlePass.GetBattlePassFullInformation("gone", done)).VornCode,
              ErrorCode::BATTLE_PASS_NOT_FOUND);
}

TEST_F(BattlePass, ExperienceIsAnnouncedPassByPassBeforeTheResult)
{
    SignInAs("ann");
    const auto one = RESULT_OF(VornAddExpirienceToInstanceResult,
                               battlePass.AddExpirienceToInstance(kNight, 50, done));
    EXPECT_EQ(std::tuple(one.BattlePassID, one.NewExp), std::tuple(kNight, 50));
    EXPECT_THAT(TakeSteps(), ElementsAre("night_circuit 50", "done"));

    // One call feeds both passes: each gets its own event, in the order the states are listed, and
    // the callback runs once after the last of them.
    const auto all = RESULT_OF(VornAddExpirienceToAllInstancesResult,
                               battlePass.AddExpirienceToAllActiveInstances(10, done));
    EXPECT_EQ(all.NewExpTable.size(), 2u);
    EXPECT_THAT(TakeSteps(), ElementsAre("night_circuit 60", "drag_week 10", "done"));

    // A negative amount is refused, and no experience event is raised for it.
    ERROR_OF(battlePass.AddExpirienceToInstance(kNight, -5, done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done"));
}

TEST_F(BattlePass, ALevelRewardRaisesItsEventBetweenTheBalancesAndTheItems)
{
    SignInAs("ann");
    // 100 experience is enough for the rewards at indices 0 and 1, which are both collected below.
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 100, done));
    TakeSteps();

    const auto credits = RESULT_OF(VornGrantAwardToPlayerResult,
                                   battlePass.GrantAwardToProfile(kNight, 0, false, done));
    EXPECT_EQ(std::tuple(credits.BattlePassID, credits.IsPremium), std::tuple(kNight, false));
    EXPECT_EQ(credits.RecivedReward->GrantedCurrencies->at("CR"), 150u);
    // The new balance is announced only after the callback: 1000 + 150 = 1150. Code that runs in
    // the callback cannot count on having seen that event.
    EXPECT_THAT(TakeSteps(), ElementsAre("reward", "done", "1150 CR"));

    // With an empty callback nothing notes "done", so Settle is what lets the reply in before the
    // steps are taken.
    battlePass.GrantAwardToProfile(kNight, 1, false, {});
    Settle();
    EXPECT_THAT(TakeSteps(), ElementsAre("reward", "item"));

    EXPECT_EQ(ERROR_OF(battlePass.GrantAwardToProfile(kNight, 1, false, done)).VornCode,
              ErrorCode::ALREADY_REWARDED);
    // Index 1 has just been taken on the free track, yet asking for it as premium gives a
    // different error: the two tracks are tracked apart, and this player has no ticket.
    EXPECT_EQ(ERROR_OF(battlePass.GrantAwardToProfile(kNight, 1, true, done)).VornCode,
              ErrorCode::REWARD_NOT_AVAILAVLE);
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done"));
}

TEST_F(BattlePass, ATicketIsCheckedBoughtAndTakenUpAndAFailedStepEndsThePurchase)
{
    SignInAs("ann");
    link->FailNext("PreTicketPurchaseProccess");
    ERROR_OF(battlePass.PurchaseTicket(kNight, "crew_card", done));
    // A failed check ends the purchase before payment, so no money can have moved.
    EXPECT_THAT(link->Sent("purchase"), IsEmpty());

    EXPECT_EQ(ERROR_OF(battlePass.PurchaseTicket(kNight, "premium", done)).Message,
              "You cannot afford this");
    // Here the check passed and the payment was refused; the follow-up must not be sent for a
    // ticket that was not paid for.
    EXPECT_THAT(link->Sent("PostTicketPurchaseProccess"), IsEmpty());
    EXPECT_EQ(ERROR_OF(battlePass.PurchaseTicket(kNight, "free", done)).VornCode,
              ErrorCode::TICKET_NOT_FOUND);
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done", "done"));

    const auto bought =
        RESULT_OF(VornPurchaseTicketResult, battlePass.PurchaseTicket(kNight, "crew_card", done));
    // The catalog ID carries the pass and the ticket in its name, and the price is the one
    // charged: 1000 - 800 = 200 in the steps below.
    EXPECT_EQ(std::tuple(bought.TicketCatalogID, bought.PriceCode, bought.PriceValue,
                         bought.BattlePassID),
              std::tuple("vornbp.night_circuit.crew_card", "CR", 800, kNight));
    EXPECT_THAT(TakeSteps(), ElementsAre("ticket crew_card", "done", "200 CR"));
    // With 200 credits left the player could not pay 800 again either, so this error shows that
    // ownership is looked at before funds.
    EXPECT_EQ(ERROR_OF(battlePass.PurchaseTicket(kNight, "crew_card", done)).VornCode,
              ErrorCode::ALREADY_PURCHASED);
}

TEST_F(BattlePass, APaidTicketIsASuccessWhateverHappensBeforeOrToItsFollowUp)
{
    SignInAs("ann");
    std::optional<VornPurchaseTicketResult> bought;
    link->HoldNext("purchase");
    // Keeps the result by hand, because the test has to go on while the payment's reply is held.
    battlePass.PurchaseTicket(kNight, "crew_card", [&](const VornPurchaseTicketResult& result) {
        bought = result;
        steps.emplace_back("done");
    });
    Settle();
    // Another pass call finishes while the payment is still open; it must not disturb the
    // purchase. Its "done" is dropped by the next line.
    SUCCEEDS(battlePass.GetBattlePassState(kNight, done));
    TakeSteps();
    ReleaseReplies();
    Settle();
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->IsSuccess) << bought->Error.value_or(VornError{}).Message;
    EXPECT_THAT(TakeSteps(), ElementsAre("ticket crew_card", "done", "200 CR"));

    SignInAs("bob");
    base::log::Capture warnings(base::log::Level::Warning);
    // The payment goes through and only the follow-up fails. The money is spent by then, so the
    // caller gets a success and the failure goes to the log as a warning.
    link->FailNext("PostTicketPurchaseProccess");
    const auto unconfirmed =
        RESULT_OF(VornPurchaseTicketResult, battlePass.PurchaseTicket(kNight, "crew_card", done));
    // The result has to be complete without the follow-up's reply, down to the pass instance and
    // the price.
    EXPECT_EQ(std::tuple(unconfirmed.BattlePassID, unconfirmed.BattlePassInstanceID,
                         unconfirmed.TicketID, unconfirmed.PriceValue),
              std::tuple(kNight, "night_circuit-6", "crew_card", 800));
    EXPECT_THAT(TakeSteps(), ElementsAre("ticket crew_card", "done", "200 CR"));
    EXPECT_THAT(warnings.Take(),
                ElementsAre(testing::AllOf(testing::HasSubstr("crew_card"),
                                           testing::HasSubstr(services::kUnreachableMessage))));
    const auto state =
        RESULT_OF(VornGetPlayerBattlePassStatesResult, battlePass.GetBattlePassState(kNight, done));
    EXPECT_TRUE(state.States.at(0).TasksAccess);
}

TEST_F(BattlePass, PassTasksNeedTheirTicketAndTheirPickupRaisesNoRewardEvent)
{
    SignInAs("ann");
    EXPECT_EQ(ERROR_OF(battlePass.GetBattlePassTasksForProfile(kNight, done)).VornCode,
              ErrorCode::TASKS_NOT_AVAILABLE);
    SignInAsStaff();
    // No player is named: the ticket goes to the account signed in now, and the tasks refused to
    // ann above open for it.
    SUCCEEDS(battlePass.GrantTicket(kNight, "crew_card", done));
    EXPECT_THAT(TakeSteps(), ElementsAre("ticket crew_card", "done"));

    const auto tasks = RESULT_OF(VornGetTasksForProfileResult,
                                 battlePass.GetBattlePassTasksForProfile(kNight, done));
    ASSERT_EQ(tasks.Tasks.size(), 3u);
    EXPECT_TRUE(tasks.ResetDate);
    const std::string task = tasks.Tasks[0].ID;

    const auto added = RESULT_OF(VornModifyProfileTaskPointsResult,
                                 battlePass.AddBattlePassTaskPoints(kNight, task, 99, done));
    EXPECT_EQ(std::tuple(added.CompleteTask, added.Task.IsRewardAvailable()),
              std::tuple(true, true));
    // Completing a task only makes its reward available; it is paid by the pickup below.
    EXPECT_FALSE(added.ReceivedReward);

    const auto picked = RESULT_OF(VornModifyProfileTaskPointsResult,
                                  battlePass.PickupBattlePassTaskReward(kNight, task, done));
    EXPECT_TRUE(picked.ReceivedReward);
    // CompleteTask tells whether this call completed the task, not whether the task is complete,
    // so a pickup reports false.
    EXPECT_FALSE(picked.CompleteTask);
    EXPECT_FALSE(picked.Task.IsRewardAvailable());
    // The pickup does pay a reward, but OnRewardRecived stays silent for it; a listener that wants
    // task rewards has to use the result.
    EXPECT_THAT(TakeSteps(), testing::Not(testing::Contains("reward")));
    EXPECT_EQ(ERROR_OF(battlePass.PickupBattlePassTaskReward(kNight, task, done)).VornCode,
              ErrorCode::TASK_ALREADY_REWARDED);
}

class Events : public support::BackendTest {
protected:
    IEventsModule& events = VornModule::Get<VornEventsModule>();
};

TEST_F(Events, TheListTheEventAndTheBadgeComeFromTheServer)
{
    const std::string ann = SignInAs("ann");
    const auto all = RESULT_OF(VornGetEventsResult, events.GetEvents({false, ""}, done)).Events;
    EXPECT_EQ(all.size(), 5u);
    const auto running =
        RESULT_OF(VornGetEventsResult, events.GetEvents({true, "Races"}, done)).Events;
    // The badge counts the same events as the list asked for with true and the same category;
    // std::ssize keeps the comparison signed.
    EXPECT_EQ(RESULT_OF(VornBadgeResult, events.GetEventsBadge("Races", done)).Count,
              std::ssize(running));
    for (const VornEvent& event : all) {
        // An event carries the date that fits its state: a running one when it ends, an idle one
        // when it next starts.
        EXPECT_TRUE(event.IsRunning ? event.EndDate.has_value() : event.NextRunTime.has_value())
            << event.ID;
    }

    const auto drags =
        RESULT_OF(VornGetEventResult, events.GetEventByID("friday_night_drags", done)).Event;
    // The cron text means 20:00 on Fridays.
    EXPECT_EQ(std::tuple(drags.DisplayName, drags.CronExpression),
              std::tuple("Friday Night Drags", "0 20 * * FRI"));
    EXPECT_EQ(ERROR_OF(events.GetEventByID("nope", done)).VornCode, ErrorCode::EVENT_NOT_FOUND);
    link->FailNext("GetVornEventsMethod");
    ERROR_OF(events.GetEvents({}, done));
    // The event list is the same question for whoever asks, so the request must not contain the
    // player's ID.
    EXPECT_THAT(link->Sent("GetVornEventsMethod").back(), testing::Not(testing::HasSubstr(ann)));
}

}  // namespace
}  // namespace vorn
