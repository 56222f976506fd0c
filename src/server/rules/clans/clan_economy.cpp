/*
 * Lets a clan own items and currencies by handing its id, as the owner, to the same inventory and
 * wallet rules that take a player's id. Each function first settles who may act: reading needs
 * membership, the two grants are registered for operators, and spending or moving items needs a
 * permission of the caller's role. Deposit and Withdraw differ in that permission and in
 * direction, and both end in Transfer.
 */
#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/economy/grants.h"
#include "server/rules/economy/items.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/security/secrets.h"
#include "vorn/core/records/clan/functions.h"

namespace server {
namespace {

using vorn::FunctionChangeClanCurrencyRequest;
using vorn::FunctionClanTransferItemRequest;

vorn::FunctionGetInventoryResult GetInventory(const Call& call,
                                              const vorn::FunctionIDRequest& request)
{
    // RequireMember refuses unless the clan asked about is the caller's own, so the ID in the
    // request cannot open another clan's inventory.
    return {InventoryOf(call, RequireMember(call, request.ID).clanID)};
}

vorn::FunctionCurrenciesResult GetBalances(const Call& call, const vorn::FunctionIDRequest& request)
{
    return BalancesOf(call, RequireMember(call, request.ID).clanID);
}

vorn::FunctionGrantItemsResult GrantItems(const Call& call,
                                          const vorn::GrantItemsToClanRequest& request)
{
    return GrantListedItems(call, RequireClan(call, request.ClanID).id, request.ItemsIDs);
}

vorn::FunctionChangeCurrencyResult AddCurrency(const Call& call,
                                               const FunctionChangeClanCurrencyRequest& request)
{
    // ChangeBalance takes a signed change, so the direction is fixed by the function called and
    // not by the request.
    return ChangeBalance(call, RequireClan(call, request.ClanID).id, request.Code,
                         PositiveAmount(request.Amount));
}

vorn::FunctionChangeCurrencyResult SubtractCurrency(
    const Call& call, const FunctionChangeClanCurrencyRequest& request)
{
    // This also proves that the caller belongs to the clan named, which is why request.ClanID can
    // be used as the owner below.
    RequirePermission(call, request.ClanID, ClanRolePermission::CHANGE_META_DATA);
    return ChangeBalance(call, request.ClanID, request.Code, -PositiveAmount(request.Amount));
}

/// The reply names the item as its new owner has it, which may be a stack that it has joined.
vorn::VornClanTransferItemResult Transfer(const Call& call,
                                          const FunctionClanTransferItemRequest& request,
                                          const std::string& fromID, const std::string& toID)
{
    // No role is looked at here, so a caller of Transfer must have checked the permission already.
    // The item is sought with the giving side.
    const store::Item item =
        PlaceItem(call, RequireTradableItem(call, fromID, request.ItemInstanceID), toID);
    return {{.IsSuccess = true}, call.caller.id, request.ClanID, item.id, NewID()};
}

vorn::VornClanTransferItemResult Deposit(const Call& call,
                                         const FunctionClanTransferItemRequest& request)
{
    RequirePermission(call, request.ClanID, ClanRolePermission::PUT_TO_CLAN_INVENTORY);
    return Transfer(call, request, call.caller.id, request.ClanID);
}

vorn::VornClanTransferItemResult Withdraw(const Call& call,
                                          const FunctionClanTransferItemRequest& request)
{
    // Taking out is a right apart from putting in: a role may fill the inventory without being
    // able to empty it.
    RequirePermission(call, request.ClanID, ClanRolePermission::CLAIM_CLAN_INVENTORY_ITEM);
    return Transfer(call, request, request.ClanID, call.caller.id);
}

}  // namespace

void AddClanEconomyOperations(Operations& operations)
{
    operations.Reads(functions::GetClanInventoryMethod, GetInventory);
    operations.Reads(functions::GetClanCurrencyMethod, GetBalances);
    // OperatorOnly stands in for a role check in the two grants, which themselves ask just that
    // the clan exists.
    operations.Writes(functions::GrantItemsToClanMethod, GrantItems, Subject::OperatorOnly);
    operations.Writes(functions::AddClanCurrencyMethod, AddCurrency, Subject::OperatorOnly);
    operations.Writes(functions::SubtractClanCurrencyMethod, SubtractCurrency);
    operations.Writes(functions::TransferItemFromProfileToClanMethod, Deposit);
    operations.Writes(functions::TransferItemFromClanToProfileMethod, Withdraw);
}

}  // namespace server
