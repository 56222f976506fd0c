#include "vorn/core/inventory_conversion.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/clan/fab_clan.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

Completion<FunctionChangeCurrencyResult> Report(Completion<VornUpdateCurrencyResult> done)
{
    return [done](const FunctionChangeCurrencyResult& reply) {
        Succeed(done, {.TargetID = reply.TargetID,
                       .BalanceChange = reply.BalanceChange,
                       .UpdatedCurrency = reply.UpdatedCurrency});
    };
}

Completion<VornClanTransferItemResult> Report(Completion<VornClanTransferItemResult> done)
{
    return [done](const VornClanTransferItemResult& reply) { Succeed(done, reply); };
}

Completion<FunctionClanTasksResult> Report(Completion<VornGetTasksForClanResult> done)
{
    return [done](const FunctionClanTasksResult& reply) {
        Succeed(done, {.Tasks = reply.Tasks, .ResetDate = reply.NextResetDate});
    };
}

}  // namespace

void VornClanModule::AddExpirienceToClan(const std::string& clanID, int expToAdd,
                                         Completion<VornLevelDataResult> done)
{
    const auto onReply = [done](const FunctionAddExpirienceResult& reply) {
        Succeed(done, {.LevelInfo = reply,
                       .IsNewLevel = reply.NewLevelReached,
                       .NewLevelReward = reply.NewLevelReward});
    };
    fabClan->AddExpirience(profile->ProfileID(), clanID, expToAdd, onReply, FailWith(done));
}

void VornClanModule::GetClanLevelDetail(const std::string& clanID,
                                        Completion<VornLevelDataResult> done)
{
    const auto onReply = [done](const LevelInfo& reply) { Succeed(done, {.LevelInfo = reply}); };
    fabClan->GetLevelInfo(profile->ProfileID(), clanID, onReply, FailWith(done));
}

void VornClanModule::GetClanInventory(const std::string& clanID,
                                      Completion<VornGetInventoryResult> done)
{
    const auto onReply = [clanID, done](const FunctionGetInventoryResult& reply) {
        Succeed(done, {BackendUtils::ToVornInventoryItems(reply.Instances), clanID});
    };
    fabClan->GetInventory(profile->ProfileID(), clanID, onReply, FailWith(done));
}

void VornClanModule::GrantItemToClan(const std::string& clanID, const std::string& itemID,
                                     Completion<VornGrantItemsResult> done)
{
    GrantItemsToClan(clanID, {itemID}, done);
}

void VornClanModule::GrantItemsToClan(const std::string& clanID,
                                      const std::vector<std::string>& itemIDs,
                                      Completion<VornGrantItemsResult> done)
{
    const auto onReply = [clanID, done](const FunctionGrantItemsResult& reply) {
        Succeed(done,
                {.TargetID = clanID,
                 .GrantedInstances = BackendUtils::ToVornInventoryItems(reply.GrantedInstances),
                 .GrantedCurrencies = reply.GrantedCurrencies});
    };
    fabClan->GrantItems(profile->ProfileID(), clanID, itemIDs, items->IsItemsFromPack(itemIDs),
                        onReply, FailWith(done));
}

void VornClanModule::GetClanCurrencies(const std::string& clanID,
                                       Completion<VornGetCurrenciesResult> done)
{
    const auto onReply = [clanID, done](const FunctionCurrenciesResult& reply) {
        Succeed(done, {.TargetID = clanID, .Currencies = reply.Currencies});
    };
    fabClan->GetCurrency(profile->ProfileID(), clanID, onReply, FailWith(done));
}

void VornClanModule::AddCurrencyToClan(const std::string& clanID, const std::string& code,
                                       int amount, Completion<VornUpdateCurrencyResult> done)
{
    fabClan->AddCurrency(profile->ProfileID(), clanID, code, amount, Report(done), FailWith(done));
}

void VornClanModule::SubtractCurrencyFromClan(const std::string& clanID, const std::string& code,
                                              int amount, Completion<VornUpdateCurrencyResult> done)
{
    fabClan->SubtractCurrency(profile->ProfileID(), clanID, code, amount, Report(done),
                              FailWith(done));
}

void VornClanModule::TransferItemFromProfileToClan(const std::string& instanceID,
                                                   Completion<VornClanTransferItemResult> done)
{
    fabClan->TransferItemFromProfileToClan(TransferOf(instanceID), Report(done), FailWith(done));
}

void VornClanModule::TransferItemFromClanToProfile(const std::string& instanceID,
                                                   Completion<VornClanTransferItemResult> done)
{
    fabClan->TransferItemFromClanToProfile(TransferOf(instanceID), Report(done), FailWith(done));
}

FunctionClanTransferItemRequest VornClanModule::TransferOf(const std::string& instanceID) const
{
    return {{profile->ProfileID()}, profile->ClanID(), instanceID, profile->AuthenticationContex()};
}

void VornClanModule::GetTasksForClan(Completion<VornGetTasksForClanResult> done)
{
    fabClan->GetTasksForClan(profile->ProfileID(), profile->ClanID(), Report(done), FailWith(done));
}

void VornClanModule::ResetTasksForClan(Completion<VornGetTasksForClanResult> done)
{
    fabClan->ResetTasksForClan(profile->ProfileID(), profile->ClanID(), Report(done),
                               FailWith(done));
}

void VornClanModule::AddTaskPoint(const std::string& taskID,
                                  Completion<VornModifyClanTaskPointsResult> done)
{
    AddTaskPoints(taskID, 1, done);
}

void VornClanModule::AddTaskPoints(const std::string& taskID, int points,
                                   Completion<VornModifyClanTaskPointsResult> done)
{
    const auto onReply = [done](const FunctionModifyTaskResult<VornClanTask>& reply) {
        Succeed(done, {.Task = reply.Task,
                       .CompleteTask = reply.CompleteTask,
                       .CompleteTier = reply.CompleteTier,
                       .ReceivedReward = reply.RewardResult});
    };
    fabClan->ModifyTasksPoint(profile->ProfileID(), profile->ClanID(), taskID, points,
                              ModifyMethod::ADD, onReply, FailWith(done));
}

}  // namespace vorn
