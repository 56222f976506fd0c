/*
 * Handles the battle pass calls of players and operators and the purchase of tickets. Each handler
 * looks up the pass in the title data, opens a PassProgress for the account, reads or changes it,
 * and ends with Save. PassProgress works on a copy in memory, so a change without Save is lost.
 * Player calls use call.caller and operator calls use call.subjectID. A ticket sale takes three
 * steps: CheckTicketPurchase, then PurchaseTicket, then FinishTicketPurchase.
 */
#include "server/rules/progress/battle_pass.h"

#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/battle_pass_progress.h"
#include "server/rules/progress/rewards.h"
#include "vorn/core/records/battle_pass/functions.h"
#include "vorn/core/records/common/lists.h"

namespace server {
namespace {

using vorn::BattlePassInstance;
using vorn::BattlePassTicket;

// Asking for the state can change it: Info may begin a new run, pay the bank of the last one or
// use up ticket copies from the inventory. That is why a call that looks like a read must save.
vorn::FunctionBattlePassStatesResult GetStates(const Call& call,
                                               const vorn::FunctionBattlePassRequest& request)
{
    PassProgress progress(call, call.caller.id, request.TimeZone);
    vorn::FunctionBattlePassStatesResult result;
    if (!request.BattlePassID.empty()) {
        result.ProfileStates.push_back(progress.Info(RequirePass(call, request.BattlePassID)));
    } else {
        for (const BattlePassInstance& pass : call.title.battlePasses.Instances) {
            // A pass that is active in the title but has not started yet is listed as well; its
            // info then says that it is not running.
            if (pass.IsActive) result.ProfileStates.push_back(progress.Info(pass));
        }
    }
    progress.Save();
    return result;
}

vorn::FunctionBattlePassFullInfoResult GetFullInformation(
    const Call& call, const vorn::FunctionBattlePassRequest& request)
{
    const BattlePassInstance& pass = RequirePass(call, request.BattlePassID);
    PassProgress progress(call, call.caller.id, request.TimeZone);
    // The progress tells how far the player is, and ShownPass gives the pass with the dates and id
    // of the current run.
    vorn::FunctionBattlePassFullInfoResult result{progress.Info(pass), ShownPass(call, pass)};
    progress.Save();
    return result;
}

/// To one pass, or to every pass that is running when the request names none.
vorn::FunctionAddPassAddExpResult AddExperience(const Call& call,
                                                const vorn::FunctionAddPassExpRequest& request)
{
    RequireValid(request.ExpToAdd > 0, "The experience must be above 0");
    PassProgress progress(call, call.caller.id, request.TimeZone);
    vorn::FunctionAddPassAddExpResult result;
    if (!request.BattlePassID.empty()) {
        // A named pass that has not started is an error, while the loop below passes over such a
        // pass in silence. In both cases the table holds the total experience after the gain, not
        // the amount gained.
        const BattlePassInstance& pass = RequireRunningPass(call, request.BattlePassID);
        result.ExpTable[pass.ID] = progress.AddExperience(pass, request.ExpToAdd);
    } else {
        for (const BattlePassInstance& pass : call.title.battlePasses.Instances) {
            if (pass.IsActive && RunOf(pass, call.now).running)
                result.ExpTable[pass.ID] = progress.AddExperience(pass, request.ExpToAdd);
        }
    }
    progress.Save();
    return result;
}

vorn::FunctionBattlePassGrantRewardResult GetLevelReward(
    const Call& call, const vorn::FunctionGetPassRewardRequest& request)
{
    const BattlePassInstance& pass = RequireRunningPass(call, request.BattlePassID);
    PassProgress progress(call, call.caller.id, request.TimeZone);
    // The reference stays good for the whole call. Later progress calls for this pass find the run
    // already begun and do not replace its data.
    vorn::BattlePassUserData& data = progress.Of(pass);
    const auto levels = pass.GetLevelTree();
    const int index = request.LevelIndex;
    // Levels are counted from 0, so a pass with 10 levels takes 0 to 9. This check must come
    // before the index is used on the next line.
    Require(index >= 0 && index < std::ssize(levels), ErrorCode::INVALID_INDEX,
            "The battle pass has no such level");
    const vorn::BattlePassLevel& level = levels[index];
    const auto& reward = request.IsPremium ? level.PremiumReward : level.DefaultReward;
    Require(reward && !reward->IsEmpty(), ErrorCode::REWARD_NOT_FOUND);
    Require(!request.IsPremium || data.PremiumAccess, ErrorCode::REWARD_NOT_AVAILAVLE,
            "The premium rewards need a ticket");
    Require(!level.IsExtraLevel || data.ExtraLevelAccess, ErrorCode::REWARD_NOT_AVAILAVLE,
            "The extra levels need a ticket");
    // PassLevel is never below 0, so level 0 is open without any experience. The first half guards
    // a pass with no reachable level, where PassLevel still gives 0. With a step of 100 and 250
    // experience, levels 0 to 2 pass and 3 is refused.
    Require(index < ReachableLevels(pass, data) && PassLevel(pass, data) >= index,
            ErrorCode::REWARD_NOT_AVAILAVLE, "Reach this level first");
    Require(!progress.IsLockedByTimer(pass, index), ErrorCode::REWARD_NOT_AVAILAVLE,
            "This reward is not open yet");
    // The two lists are separate, so a player can collect the simple reward of a level now and its
    // premium reward later, after getting a ticket.
    std::vector<int>& collected =
        request.IsPremium ? data.CollectedPremiumReward : data.CollectedSimpleReward;
    Require(!vorn::Contains(collected, index), ErrorCode::ALREADY_REWARDED);
    // This writes into the progress through the reference; the Save below makes it last, and a
    // repeated request then meets ALREADY_REWARDED.
    collected.push_back(index);

    auto granted = GrantReward(call, call.caller.id, *reward);
    progress.Save();
    return {pass.ID, std::move(granted), request.IsPremium};
}

vorn::FunctionEmptyResult GrantPremiumAccess(const Call& call,
                                             const vorn::FunctionBattlePassRequest& request)
{
    const BattlePassInstance& pass = RequireRunningPass(call, request.BattlePassID);
    PassProgress progress(call, call.subjectID, request.TimeZone);
    // Sets the flag alone. No ticket is recorded as purchased, so the player can still buy one.
    progress.Of(pass).PremiumAccess = true;
    progress.Save();
    return {};
}

vorn::FunctionEmptyResult ResetState(const Call& call,
                                     const vorn::FunctionBattlePassRequest& request)
{
    PassProgress progress(call, call.subjectID, request.TimeZone);
    // RequirePass is enough here, so a pass that has not started can be reset too. The bank is not
    // paid, and the next use of the pass begins its run afresh.
    progress.Forget(RequirePass(call, request.BattlePassID));
    progress.Save();
    return {};
}

/// Whether the player holds a ticket that cannot be bought twice.
bool HoldsForGood(PassProgress& progress, const BattlePassInstance& pass,
                  const BattlePassTicket& ticket)
{
    return ticket.PurchaseType == vorn::VornPurchaseType::NOT_CONSUMABLE &&
           vorn::Contains(progress.Of(pass).PurchasedTickets, ticket.GetCatalogID());
}

/// The pass, for the client to take the ticket's price from before it buys the ticket.
BattlePassInstance CheckTicketPurchase(const Call& call, const vorn::FunctionTicketRequest& request)
{
    const BattlePassInstance& pass = RequireRunningPass(call, request.BattlePassID);
    PassProgress progress(call, call.caller.id, request.TimeZone);
    const BattlePassTicket& ticket = RequireTicket(pass, request.TicketID);
    // RequireTicket also finds the free ticket, and a ticket without a price stops here.
    Require(ticket.Price.has_value(), ErrorCode::TICKET_NOT_FOUND, "This ticket is not for sale");
    Require(!HoldsForGood(progress, pass, ticket), ErrorCode::ALREADY_PURCHASED);
    // Keeps the run that this check may have begun with the device's time zone. PurchaseTicket
    // relies on that, since it knows no zone.
    progress.Save();
    return ShownPass(call, pass);
}

/// The purchase has given the ticket's access already; this reports it.
vorn::FunctionPostPurchaseTicketResult FinishTicketPurchase(
    const Call& call, const vorn::FunctionTicketRequest& request)
{
    const BattlePassInstance& pass = RequirePass(call, request.BattlePassID);
    const BattlePassTicket& ticket = RequireTicket(pass, request.TicketID);
    PassProgress progress(call, call.caller.id, request.TimeZone);
    // Looks at the current run only. If a new run began after the purchase, its list does not hold
    // the ticket and the call is refused.
    Require(vorn::Contains(progress.Of(pass).PurchasedTickets, ticket.GetCatalogID()),
            ErrorCode::ITEM_INSTANCE_NOT_FOUND, "This ticket was not bought");
    progress.Save();
    return {{pass.ID, RunOf(pass, call.now).instanceID, ticket.ID, ticket.GetCatalogID(), ticket}};
}

vorn::FunctionGrantTicketResult GrantTicket(const Call& call,
                                            const vorn::FunctionTicketRequest& request)
{
    const BattlePassInstance& pass = RequireRunningPass(call, request.BattlePassID);
    PassProgress progress(call, call.subjectID, request.TimeZone);
    const BattlePassTicket& ticket = RequireTicket(pass, request.TicketID);
    // Must come before ApplyTicket, which records the ticket and would make this check fail for
    // the very first grant.
    Require(!HoldsForGood(progress, pass, ticket), ErrorCode::ALREADY_PURCHASED);
    progress.ApplyTicket(pass, ticket);
    progress.Save();
    return {pass.ID, RunOf(pass, call.now).instanceID, ticket.ID, ticket.GetCatalogID(), ticket};
}

}  // namespace

services::PurchaseReply PurchaseTicket(const Call& call, const services::PurchaseRequest& request)
{
    const BattlePassInstance* pass = nullptr;
    const BattlePassTicket* ticket = nullptr;
    // A purchase names only the catalog id of the ticket, so the passes are searched in order and
    // the first match decides which pass it is for.
    for (const BattlePassInstance& each : call.title.battlePasses.Instances) {
        ticket = vorn::FindBy(each.PaidTickets, &BattlePassTicket::GetCatalogID, request.ItemID);
        if (ticket) {
            pass = &each;
            break;
        }
    }
    // After this check pass is set too, because the loop sets it whenever it finds a ticket.
    Require(ticket && ticket->Price, ErrorCode::ITEM_NOT_FOUND);
    RequireRunningPass(call, pass->ID);
    const vorn::VornPrice& price = *ticket->Price;
    Require(request.CurrencyCode == price.CurrencyID, ErrorCode::ITEM_NOT_AVAILABLE,
            "This item is not sold for that currency");
    // The price the client saw must equal the current one. If it sends 100 and the title now says
    // 120, the purchase is refused and nothing is charged.
    RequireValid(request.Price == price.CurrencyValue, "The price of this item has changed");

    // The purchase names no time zone. The check before it has begun the run's progress on the
    // device's clock, so only a run that begins here sets its daily timer on UTC.
    PassProgress progress(call, call.caller.id, 0);
    Require(!HoldsForGood(progress, *pass, *ticket), ErrorCode::ALREADY_PURCHASED);
    // The negative amount charges the player. The checks all stand before it, and the ticket is
    // applied after it, so a charge that throws gives no ticket.
    ChangeBalance(call, call.caller.id, price.CurrencyID, -price.CurrencyValue);
    progress.ApplyTicket(*pass, *ticket);
    progress.Save();
    return {};
}

// Each operation is registered with Writes, even those that only report, because opening the
// progress of a pass can change it.
void AddBattlePassOperations(Operations& operations)
{
    operations.Writes(functions::GetProfileBattlePassStatesMethod, GetStates);
    operations.Writes(functions::GetBattlePassFullInformationMethod, GetFullInformation);
    operations.Writes(functions::AddBattlePassExpirienceMethod, AddExperience);
    operations.Writes(functions::GetRewardFromBattlePassInstanceMethod, GetLevelReward);
    operations.Writes(functions::GrantPremiumAccessToBattlePassMethod, GrantPremiumAccess,
                      Subject::OperatorOnly);
    operations.Writes(functions::ResetPlayerStateForBattlePassMethod, ResetState,
                      Subject::OperatorOnly);
    operations.Writes(functions::PreTicketPurchaseProccessMethod, CheckTicketPurchase);
    operations.Writes(functions::PostTicketPurchaseProccessMethod, FinishTicketPurchase);
    operations.Writes(functions::GrantTicketMethod, GrantTicket, Subject::OperatorOnly);
}

}  // namespace server
