/*
 * Turns each catalog operation into a named Azure function call or, for a purchase, into a direct
 * backend request. Replies and errors go straight to the callbacks that the caller passed in, and
 * nothing is kept between calls. Only a purchase has a second step, which runs after payment when
 * the entry is a pack.
 */
#include "vorn/economy/items/fab_items.h"

#include "base/log.h"

namespace vorn {

void FabItems::FetchItems(Completion<FunctionFetchItemsResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::FetchItemsMethod, {}, onReply, onFailed);
}

// Passes the type and the category on unchanged; the filtering is left to the server.
void FabItems::GetItems(ItemType type, const std::string& category,
                        Completion<FunctionGetItemsResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetFabItemsMethod, {.SpecificCategory = category, .ItemType = type},
            onReply, onFailed);
}

void FabItems::GetItemByID(const std::string& itemID, Completion<FunctionGetItemByIDResult> onReply,
                           OnFailed onFailed)
{
    Execute(AzureFunctions::GetFabItemByIDMethod, {.ID = itemID}, onReply, onFailed);
}

void FabItems::GetCategories(Completion<FunctionGetCategoriesResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetItemsCategoriesMethod, {}, onReply, onFailed);
}

void FabItems::PurchaseItem(
    const FabPurchaseRequest& request,
    base::Callback<const services::PurchaseReply&, const FunctionPostPurchaseResult&> onPurchase,
    OnFailed onFailed)
{
    const auto onPaid = [request, onPurchase](const services::PurchaseReply& purchase) {
        // Anything but a pack ends here, with empty contents: there are no currencies to report,
        // so a second round trip would bring nothing.
        if (request.ItemType != ItemType::PACKS) return onPurchase(purchase, {});
        // Carries the purchase reply over to the second reply, so that onPurchase receives both
        // together.
        const auto report = [purchase, onPurchase](const FunctionPostPurchaseResult& contents) {
            onPurchase(purchase, contents);
        };
        // The pack is paid for and delivered: a failed report leaves out only what it held.
        const auto fail = [report, itemID = request.ItemID](const VornError& error) {
            base::log::Warning("{} was bought, but its report failed: {}", itemID, error.Message);
            report({});
        };
        Execute(AzureFunctions::PostPurchaseProccessMethod, {{request.ProfileID}, request.ItemID},
                report, fail);
    };
    // The price is sent along with the request. An error at this stage reaches onFailed, whereas
    // one after payment never does, so onFailed means that the purchase itself failed.
    Call(services::endpoints::kPurchase,
         {.CatalogID = CatalogKeys::ItemsCatalogID,
          .ItemID = request.ItemID,
          .CurrencyCode = request.CurrencyCode,
          .Price = request.CurrencyValue},
         onPaid, onFailed);
}

// The caller decides containPack, as this class has no catalog in which to look the ids up.
void FabItems::GrantItems(const std::string& profileID, const std::vector<std::string>& itemIDs,
                          bool containPack, Completion<FunctionGrantItemsResult> onReply,
                          OnFailed onFailed)
{
    Execute(AzureFunctions::GrantItemsToProfileMethod, {{profileID}, itemIDs, containPack}, onReply,
            onFailed);
}

}  // namespace vorn
