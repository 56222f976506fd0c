/*
 * Reads and changes the currency balances of the call's subject, and lists and grants currency
 * packs. Adding and subtracting share ChangeBalance and differ only in the sign they pass. Packs
 * are entries of the currency catalog and are delivered through a Grant. Who may act on whom is
 * settled at registration, not in the handlers.
 */
#include "server/rules/call.h"
#include "server/rules/economy/grants.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

using vorn::FunctionChangeCurrencyRequest;
using vorn::CatalogKeys::CurrencyCatalogID;

vorn::FunctionCurrenciesResult GetBalances(const Call& call, const vorn::FunctionBaseRequest&)
{
    return BalancesOf(call, call.subjectID);
}

vorn::FunctionChangeCurrencyResult Add(const Call& call,
                                       const FunctionChangeCurrencyRequest& request)
{
    // The request carries just a size, and the operation sets the direction, so a request to add
    // is not a way to subtract.
    return ChangeBalance(call, call.subjectID, request.Code, PositiveAmount(request.Amount));
}

vorn::FunctionChangeCurrencyResult Subtract(const Call& call,
                                            const FunctionChangeCurrencyRequest& request)
{
    // A request for 50 reaches ChangeBalance as -50.
    return ChangeBalance(call, call.subjectID, request.Code, -PositiveAmount(request.Amount));
}

/// The packs with that tag; all of them for the empty one.
vorn::FunctionCatalogItemsResult GetPacks(const Call& call, const vorn::FunctionKeyRequest& request)
{
    auto packs = call.title.catalog.Listing(CurrencyCatalogID).Entries;
    std::erase_if(packs, [&](const services::CatalogEntry& pack) {
        // Drops a pack only if a tag was asked for and the pack lacks it.
        return !request.Key.empty() && !vorn::Contains(pack.Tags, request.Key);
    });
    return {packs};
}

vorn::FunctionGrantCurrencyPackResult GrantPack(const Call& call,
                                                const vorn::FunctionGrantItemRequest& request)
{
    Grant grant(call, call.subjectID);
    // No price goes with the entry, unlike in a purchase, as nothing is charged for this grant.
    grant.AddEntry(Found(call.title.catalog.Find(CurrencyCatalogID, request.ItemID),
                         ErrorCode::ITEM_NOT_FOUND));
    return {call.subjectID, grant.Currencies()};
}

}  // namespace

void AddCurrencyOperations(Operations& operations)
{
    operations.Reads(functions::GetProfileCurrencyMethod, GetBalances, Subject::SelfOrOperator);
    operations.Writes(functions::AddProfileCurrencyMethod, Add, Subject::OperatorOnly);
    // Players may lower their own balance, while raising one, by an amount or by a pack, is left
    // to operators.
    operations.Writes(functions::SubtractProfileCurrencyMethod, Subtract, Subject::SelfOrOperator);
    operations.Reads(functions::GetCurrenciesPackMethod, GetPacks);
    operations.Writes(functions::GrantCurrencyPackMethod, GrantPack, Subject::OperatorOnly);
}

}  // namespace server
