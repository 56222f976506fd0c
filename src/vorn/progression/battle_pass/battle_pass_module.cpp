/*
 * Runs the battle pass operations of the current profile. An operation sends a request through the
 * backend wrapper and, on the reply, turns the function result into the public result for the
 * caller's `done`; a failed request goes to `done` through FailWith. Where a reply grants or
 * changes something, the reward post step or the event comes before `done`. Buying a ticket is the
 * long path: a check, the payment and a follow-up, each started by the reply to the one before.
 */
#include "vorn/progression/battle_pass/battle_pass_module.h"

#include "base/log.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/reward_post_step.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/progression/battle_pass/fab_battle_pass.h"

namespace vorn {
namespace {

/// The ticket of a pre-purchase reply that nothing matched.
VornError TicketNotFoundError()
{
    // The backend did not report this error, so its backend code is kUnknown; TICKET_NOT_FOUND is
    // the code that tells the case apart.
    return {services::BackendCode::kUnknown, ErrorCode::TICKET_NOT_FOUND, "Ticket not found"};
}

// Shared by adding points and picking up a reward, whose replies have the same type. The fields
// are copied one to one, with RewardResult becoming ReceivedReward; the pickup then overrides the
// two completion flags.
VornModifyProfileTaskPointsResult TaskResultOf(
    const FunctionModifyTaskResult<VornProfileTask>& reply)
{
    return {.Task = reply.Task,
            .CompleteTask = reply.CompleteTask,
            .CompleteTier = reply.CompleteTier,
            .ReceivedReward = reply.RewardResult};
}

}  // namespace

// Both pointers are null until this runs and the operations use them unchecked, so it must come
// before any other call. The module keeps addresses only and frees neither object.
void VornBattlePassModule::Init()
{
    fabBattlePass = &FabExecuter::Get<FabBattlePass>();
    profile = &Get<VornProfileModule>();
}

void VornBattlePassModule::GetBattlePassStates(Completion<VornGetPlayerBattlePassStatesResult> done)
{
    GetProfileStatesFromRequest({.SpecificID = ""}, done);
}

void VornBattlePassModule::GetBattlePassState(const std::string& battlePassID,
                                              Completion<VornGetPlayerBattlePassStatesResult> done)
{
    GetProfileStatesFromRequest({.SpecificID = battlePassID}, done);
}

// Common path of both state queries, which differ only in SpecificID. The answer is a list in
// either case, so a caller that asked for one pass still reads it out of States.
void VornBattlePassModule::GetProfileStatesFromRequest(
    const VornBattlePassProfileStateRequest& request,
    Completion<VornGetPlayerBattlePassStatesResult> done)
{
    const auto onReply = [done](const FunctionBattlePassStatesResult& reply) {
        Succeed(done, {.States = reply.ProfileStates});
    };
    fabBattlePass->GetProfileBattlePassStates(profile->ProfileID(), request.SpecificID, onReply,
                                              FailWith(done));
}

void VornBattlePassModule::GetBattlePassFullInformation(
    const std::string& battlePassID, Completion<VornGetBattlePassFullInformationResult> done)
{
    const auto onReply = [done](const FunctionBattlePassFullInfoResult& reply) {
        Succeed(done, {.ProfileState = reply.ProfileState, .Instance = reply.Instance});
    };
    fabBattlePass->GetBattlePassFullInformation(profile->ProfileID(), battlePassID, onReply,
                                                FailWith(done));
}

void VornBattlePassModule::AddExpirienceToInstance(
    const std::string& battlePassID, int exp, Completion<VornAddExpirienceToInstanceResult> done)
{
    const auto onReply = [this, done](const FunctionAddPassAddExpResult& reply) {
        std::string id;
        int value = 0;
        // The reply is a table keyed by pass ID even for a single pass, so its first entry is
        // taken: an entry of "season" with 150 gives that ID and 150 to the event and the result.
        // The check is needed because begin() of an empty table must not be dereferenced; the ID
        // then stays empty and the value 0.
        if (!reply.ExpTable.empty()) std::tie(id, value) = *reply.ExpTable.begin();
        OnExpirienceAdded(id, value);
        Succeed(done, {.NewExp = value, .BattlePassID = id});
    };
    fabBattlePass->AddExpirienceToInstance(profile->ProfileID(), battlePassID, exp, {this, onReply},
                                           FailWith(done));
}

void VornBattlePassModule::AddExpirienceToAllActiveInstances(
    int exp, Completion<VornAddExpirienceToAllInstancesResult> done)
{
    const auto onReply = [this, done](const FunctionAddPassAddExpResult& reply) {
        // Raises the event once per pass in the reply, before `done` gets the whole table: two
        // entries mean two events and one completion.
        for (const auto& [id, value] : reply.ExpTable) {
            OnExpirienceAdded(id, value);
        }
        Succeed(done, {.NewExpTable = reply.ExpTable});
    };
    fabBattlePass->AddExpirienceToInstance(profile->ProfileID(), "", exp, {this, onReply},
                                           FailWith(done));
}

void VornBattlePassModule::GrantAwardToProfile(const std::string& battlePassID, int level,
                                               bool isPremium,
                                               Completion<VornGrantAwardToPlayerResult> done)
{
    // `asker` is read when the request is made, not when the reply arrives, so the post step knows
    // which profile the reward was granted to even if another one is current by then.
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionBattlePassGrantRewardResult& reply) {
        // The event is handed over instead of being raised here, because it has to fall inside the
        // post step, ahead of the items.
        RunRewardPostStep(asker, reply.RewardResult, OnRewardRecived,
                          RewardEventOrder::BeforeItems);
        Succeed(done, {.BattlePassID = reply.InstanceID,
                       .RecivedReward = reply.RewardResult,
                       .IsPremium = reply.IsPremium});
    };
    fabBattlePass->GetRewardFromInstance(profile->ProfileID(), battlePassID, level, isPremium,
                                         {this, onReply}, FailWith(done));
}

void VornBattlePassModule::ResetBattlePassStateForProfile(
    const std::string& battlePassID, Completion<VornResetBattlePassStateResult> done)
{
    // The reply is empty, so the ID in the result is the caller's own. It is captured by value,
    // since the reference parameter may be gone when the reply arrives.
    const auto onReply = [battlePassID, done](const FunctionEmptyResult&) {
        Succeed(done, {.BattlePassID = battlePassID});
    };
    fabBattlePass->ResetInstanceForProfile(profile->ProfileID(), battlePassID, onReply,
                                           FailWith(done));
}

void VornBattlePassModule::GrantTicket(const std::string& battlePassID, const std::string& ticketID,
                                       Completion<VornGrantTicketResult> done)
{
    const auto onReply = [this, done](const FunctionGrantTicketResult& reply) {
        // The ticket comes from the reply, and listeners hear of it before the caller does. No
        // price is involved, so unlike a purchase this leaves the currency module alone.
        OnTicketPurchased(reply.Ticket);
        Succeed(done, {.BattlePassID = reply.BattlePassID,
                       .BattlePassInstanceID = reply.BattlePassInstanceID,
                       .TicketID = reply.TicketID,
                       .TicketCatalogID = reply.TicketCatalogID,
                       .Ticket = reply.Ticket});
    };
    fabBattlePass->GrantTicket(profile->ProfileID(), battlePassID, ticketID, {this, onReply},
                               FailWith(done));
}

// First of three steps: the check fetches the pass, BuyTicket pays, and a follow-up then reports
// the purchase to the backend. A failure in this step or in the payment goes to `done` as an
// error; one in the follow-up does not.
void VornBattlePassModule::PurchaseTicket(const std::string& battlePassID,
                                          const std::string& ticketID,
                                          Completion<VornPurchaseTicketResult> done)
{
    const auto onChecked = [this, battlePassID, ticketID, done](const BattlePassInstance& pass) {
        // The ticket is looked up in the pass that the check returned, so its price and catalog ID
        // come from there and not from the caller. An ID that is not among PaidTickets ends the
        // operation here, before anything is paid.
        const auto* ticket = FindBy(pass.PaidTickets, &BattlePassTicket::ID, ticketID);
        if (!ticket) return done(Failed<VornPurchaseTicketResult>(TicketNotFoundError()));
        // `ticket` points into the reply's pass, which need not outlive this callback; BuyTicket
        // therefore copies what its own callbacks need.
        BuyTicket(battlePassID, pass.InstanceID, *ticket, done);
    };
    fabBattlePass->PrePurchaseValidation(profile->ProfileID(), battlePassID, ticketID,
                                         {this, onChecked}, FailWith(done));
}

// The purchase gives the ticket's access by itself, so a follow-up that fails changes nothing but
// its report: the ids that the purchase was asked for stand in for those of its reply.
void VornBattlePassModule::BuyTicket(const std::string& battlePassID, const std::string& instanceID,
                                     const BattlePassTicket& ticket,
                                     Completion<VornPurchaseTicketResult> done)
{
    // A ticket without a price falls back to a default VornPrice, so the code below can read the
    // currency and the value without testing the optional again.
    const VornPrice price = ticket.Price.value_or(VornPrice{});
    const auto onTakenUp = [this, ticket, price,
                            done](const FunctionPostPurchaseTicketResult& reply) {
        Get<VornCurrencyModule>().ChangeRequest(price.CurrencyID);
        OnTicketPurchased(ticket);
        VornPurchaseTicketResult result;
        result.BattlePassID = reply.BattlePassID;
        result.BattlePassInstanceID = reply.BattlePassInstanceID;
        result.TicketID = reply.TicketID;
        result.TicketCatalogID = ticket.GetCatalogID();
        result.Ticket = ticket;
        result.PriceCode = price.CurrencyID;
        result.PriceValue = price.CurrencyValue;
        Succeed(done, std::move(result));
    };
    // Has the type of the follow-up's reply so that it can take its place in onTakenUp.
    // `instanceID` is needed for this alone: when the follow-up succeeds, the instance ID of its
    // reply is reported.
    FunctionPostPurchaseTicketResult asked;
    asked.BattlePassID = battlePassID;
    asked.BattlePassInstanceID = instanceID;
    asked.TicketID = ticket.ID;
    // Runs only once the payment has gone through. From here on the failure callback must not be
    // FailWith(done), which would tell the caller that a ticket already paid for was not bought.
    const auto onPaid = [this, asked, onTakenUp](const services::PurchaseReply&) {
        fabBattlePass->PostPurchaseValidation(
            profile->ProfileID(), asked.BattlePassID, asked.TicketID, {this, onTakenUp},
            {this, [asked, onTakenUp](const VornError& error) {
                 base::log::Warning("The ticket {} of {} was bought, but its report failed: {}",
                                    asked.TicketID, asked.BattlePassID, error.Message);
                 onTakenUp(asked);
             }});
    };
    // The price sent is the one that is reported later: a ticket at 500 of some currency is bought
    // with 500 and gives a PriceValue of 500.
    fabBattlePass->PurchaseTicket(ticket.GetCatalogID(), price.CurrencyID, price.CurrencyValue,
                                  {this, onPaid}, FailWith(done));
}

void VornBattlePassModule::AddBattlePassTaskPoints(
    const std::string& battlePassID, const std::string& taskID, int points,
    Completion<VornModifyProfileTaskPointsResult> done)
{
    const auto onReply = [asker = profile->ProfileID(),
                          done](const FunctionModifyTaskResult<VornProfileTask>& reply) {
        // No event is passed, so OnRewardRecived is not raised for task rewards; the caller finds
        // the reward in the result.
        RunRewardPostStep(asker, reply.RewardResult);
        Succeed(done, TaskResultOf(reply));
    };
    fabBattlePass->AddBattlePassTaskPoints(profile->ProfileID(), battlePassID, taskID, points,
                                           {this, onReply}, FailWith(done));
}

void VornBattlePassModule::GetBattlePassTasksForProfile(
    const std::string& battlePassID, Completion<VornGetTasksForProfileResult> done)
{
    // Only converts the reply, so it captures nothing but `done`; the reset date arrives with the
    // tasks and needs no second request.
    const auto onReply = [done](const FunctionProfileTasksResult& reply) {
        Succeed(done, {.Tasks = reply.Tasks, .ResetDate = reply.NextResetDate});
    };
    fabBattlePass->GetBattlePassTasks(profile->ProfileID(), battlePassID, onReply, FailWith(done));
}

void VornBattlePassModule::PickupBattlePassTaskReward(
    const std::string& battlePassID, const std::string& taskID,
    Completion<VornModifyProfileTaskPointsResult> done)
{
    const auto onReply = [asker = profile->ProfileID(),
                          done](const FunctionModifyTaskResult<VornProfileTask>& reply) {
        RunRewardPostStep(asker, reply.RewardResult);
        VornModifyProfileTaskPointsResult result = TaskResultOf(reply);
        // Collecting a reward completes nothing by itself, so both flags are cleared whatever the
        // reply says. A caller that celebrates completions then does not do so again at the
        // pickup.
        result.CompleteTask = false;
        result.CompleteTier = false;
        Succeed(done, std::move(result));
    };
    fabBattlePass->PickupBattlePassTaskReward(profile->ProfileID(), battlePassID, taskID,
                                              {this, onReply}, FailWith(done));
}

}  // namespace vorn
