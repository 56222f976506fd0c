/*
 * Sends the battle pass requests to the backend. Three helpers build the common part of the
 * requests, for a pass, a ticket or a task, and put the zone offset in each, so that the Azure
 * functions get the player's offset with the call. The methods then choose the function and pass
 * both callbacks on. Paying for a ticket is the exception: it goes to the purchase endpoint
 * through Call. A purchase uses three methods in order: PrePurchaseValidation, PurchaseTicket and
 * PostPurchaseValidation.
 */
#include "vorn/progression/battle_pass/fab_battle_pass.h"

#include "vorn/core/records/common/keys.h"
#include "vorn/core/text/date_utils.h"

namespace vorn {
namespace {

// The offset is read anew for each request, so a change of time zone during play is picked up by
// the next call. The braces fill the request by position, so the order here must follow the order
// of its fields.
FunctionBattlePassRequest PassRequest(const std::string& profileID, const std::string& battlePassID)
{
    return {{profileID}, battlePassID, DateUtils::GetZoneOffset()};
}

// Serves the check, the follow-up and the free grant alike, so the three name the pass and the
// ticket in the same way.
FunctionTicketRequest TicketRequest(const std::string& profileID, const std::string& battlePassID,
                                    const std::string& ticketID)
{
    return {{profileID}, battlePassID, ticketID, DateUtils::GetZoneOffset()};
}

// `taskID` defaults to an empty string because listing the tasks concerns the whole pass; adding
// points and collecting a reward name one task.
FunctionBattlePassTasksRequest TasksRequest(const std::string& profileID,
                                            const std::string& battlePassID,
                                            const std::string& taskID = {})
{
    return {{profileID}, battlePassID, taskID, DateUtils::GetZoneOffset()};
}

}  // namespace

void FabBattlePass::GetProfileBattlePassStates(const std::string& profileID,
                                               const std::string& battlePassID,
                                               Completion<FunctionBattlePassStatesResult> onReply,
                                               OnFailed onFailed)
{
    // The same request type serves a state query and the full information; only the function
    // called tells them apart.
    Execute(AzureFunctions::GetProfileBattlePassStatesMethod, PassRequest(profileID, battlePassID),
            onReply, onFailed);
}

void FabBattlePass::GetBattlePassFullInformation(
    const std::string& profileID, const std::string& battlePassID,
    Completion<FunctionBattlePassFullInfoResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetBattlePassFullInformationMethod,
            PassRequest(profileID, battlePassID), onReply, onFailed);
}

void FabBattlePass::AddExpirienceToInstance(const std::string& profileID,
                                            const std::string& battlePassID, int exp,
                                            Completion<FunctionAddPassAddExpResult> onReply,
                                            OnFailed onFailed)
{
    // The pass request is nested as the first part and the amount follows it. The amount is sent
    // as given, with no check of its sign or range here.
    Execute(AzureFunctions::AddBattlePassExpirienceMethod,
            {PassRequest(profileID, battlePassID), exp}, onReply, onFailed);
}

void FabBattlePass::GetRewardFromInstance(const std::string& profileID,
                                          const std::string& battlePassID, int levelIndex,
                                          bool isPremium,
                                          Completion<FunctionBattlePassGrantRewardResult> onReply,
                                          OnFailed onFailed)
{
    // `levelIndex` is the module's `level`, passed on with no shift: a call for level 3 sends 3.
    // `isPremium` chooses between the two rewards of that level.
    Execute(AzureFunctions::GetRewardFromBattlePassInstanceMethod,
            {PassRequest(profileID, battlePassID), levelIndex, isPremium}, onReply, onFailed);
}

void FabBattlePass::GetPremiumAccess(const std::string& profileID, const std::string& battlePassID,
                                     Completion<FunctionEmptyResult> onReply, OnFailed onFailed)
{
    // The reply carries no data, so its arrival is the whole answer.
    Execute(AzureFunctions::GrantPremiumAccessToBattlePassMethod,
            PassRequest(profileID, battlePassID), onReply, onFailed);
}

void FabBattlePass::ResetInstanceForProfile(const std::string& profileID,
                                            const std::string& battlePassID,
                                            Completion<FunctionEmptyResult> onReply,
                                            OnFailed onFailed)
{
    // Here too the reply is empty; the module fills its result from the ID that it asked with.
    Execute(AzureFunctions::ResetPlayerStateForBattlePassMethod,
            PassRequest(profileID, battlePassID), onReply, onFailed);
}

void FabBattlePass::PrePurchaseValidation(const std::string& profileID,
                                          const std::string& battlePassID,
                                          const std::string& ticketID,
                                          Completion<BattlePassInstance> onReply, OnFailed onFailed)
{
    // Replies with the pass itself and not a plain yes or no: the module takes the ticket, its
    // price and the instance ID out of it before paying.
    Execute(AzureFunctions::PreTicketPurchaseProccessMethod,
            TicketRequest(profileID, battlePassID, ticketID), onReply, onFailed);
}

void FabBattlePass::PurchaseTicket(const std::string& ticketCatalogID,
                                   const std::string& currencyCode, int currencyValue,
                                   Completion<services::PurchaseReply> onPurchase,
                                   OnFailed onFailed)
{
    // An item purchase and not an Azure function, so the request has neither a profile ID nor a
    // zone offset. The item is named by the ticket's catalog ID, which is not the ticket ID that
    // the check and the follow-up use; mixing them up would ask for another item. The currency and
    // the price must be those of the checked ticket.
    Call(services::endpoints::kPurchase,
         {.CatalogID = CatalogKeys::BattlePassCatalogID,
          .ItemID = ticketCatalogID,
          .CurrencyCode = currencyCode,
          .Price = currencyValue},
         onPurchase, onFailed);
}

void FabBattlePass::PostPurchaseValidation(const std::string& profileID,
                                           const std::string& battlePassID,
                                           const std::string& ticketID,
                                           Completion<FunctionPostPurchaseTicketResult> onReply,
                                           OnFailed onFailed)
{
    // To be sent only after the payment succeeded. It names the same pass and ticket as the check,
    // as nothing from the purchase reply is passed along.
    Execute(AzureFunctions::PostTicketPurchaseProccessMethod,
            TicketRequest(profileID, battlePassID, ticketID), onReply, onFailed);
}

void FabBattlePass::GrantTicket(const std::string& profileID, const std::string& battlePassID,
                                const std::string& ticketID,
                                Completion<FunctionGrantTicketResult> onReply, OnFailed onFailed)
{
    // Needs neither the check nor the payment: this one call grants the ticket, and its reply
    // holds the ticket and the IDs.
    Execute(AzureFunctions::GrantTicketMethod, TicketRequest(profileID, battlePassID, ticketID),
            onReply, onFailed);
}

void FabBattlePass::GetBattlePassTasks(const std::string& profileID,
                                       const std::string& battlePassID,
                                       Completion<FunctionProfileTasksResult> onReply,
                                       OnFailed onFailed)
{
    // Leaves `taskID` at its default, since the reply lists the tasks of the pass.
    Execute(AzureFunctions::GetBattlePassTasksMethod, TasksRequest(profileID, battlePassID),
            onReply, onFailed);
}

void FabBattlePass::AddBattlePassTaskPoints(
    const std::string& profileID, const std::string& battlePassID, const std::string& taskID,
    int points, Completion<FunctionModifyTaskResult<VornProfileTask>> onReply, OnFailed onFailed)
{
    // The points sit beside the task request and not in it, so the pickup below can send the same
    // request without them.
    Execute(AzureFunctions::AddBattlePassTaskPointsMethod,
            {TasksRequest(profileID, battlePassID, taskID), points}, onReply, onFailed);
}

void FabBattlePass::PickupBattlePassTaskReward(
    const std::string& profileID, const std::string& battlePassID, const std::string& taskID,
    Completion<FunctionModifyTaskResult<VornProfileTask>> onReply, OnFailed onFailed)
{
    // The task request is the whole message. The reply has the type used for adding points, which
    // lets the module convert both with one helper.
    Execute(AzureFunctions::PickupBattlePassTaskRewardMethod,
            TasksRequest(profileID, battlePassID, taskID), onReply, onFailed);
}

}  // namespace vorn
