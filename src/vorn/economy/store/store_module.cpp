#include "vorn/economy/store/store_module.h"

#include "base/log.h"
#include "vorn/core/inventory_conversion.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/economy/store/fab_store.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

VornError ItemNotFound()
{
    return {.FabCode = services::BackendCode::kItemNotFound,
            .VornCode = ErrorCode::ITEM_NOT_FOUND,
            .Message = "This item is not in the catalog"};
}

}  // namespace

void VornStoreModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabStore = &FabExecuter::Get<FabStore>();
    items = &Get<VornItemsModule>();
}

void VornStoreModule::GetStores(Completion<VornGetStoresResult> done)
{
    const auto onReply = [done](const FunctionGetStoresResult& reply) {
        Succeed(done, {.Stores = reply.Stores});
    };
    fabStore->GetAllStores(profile->ProfileID(), onReply, FailWith(done));
}

void VornStoreModule::GetStoreTitles(Completion<VornGetStoreTitlesResult> done)
{
    const auto onReply = [done](const FunctionGetStoreTitlesResult& reply) {
        Succeed(done, {.StoreTitles = reply.StoreTitles});
    };
    fabStore->GetAllStoreTitles(profile->ProfileID(), onReply, FailWith(done));
}

void VornStoreModule::GetStoreByID(const std::string& storeID, Completion<VornGetStoreResult> done)
{
    const auto onReply = [done](const VornStore& reply) { Succeed(done, {.Store = reply}); };
    fabStore->GetStoreByID(profile->ProfileID(), storeID, onReply, FailWith(done));
}

void VornStoreModule::GetStoreItemByID(const std::string& storeID, const std::string& itemID,
                                       Completion<VornGetStoreItemResult> done)
{
    const auto onReply = [done](const VornStoreItem& reply) { Succeed(done, {.Item = reply}); };
    fabStore->GetStoreItemByID(profile->ProfileID(), storeID, itemID, onReply, FailWith(done));
}

void VornStoreModule::PurchaseStoreItem(const std::string& itemID, const std::string& storeID,
                                        const std::string& currencyCode, int currencyValue,
                                        Completion<VornPurchaseStoreItemResult> done)
{
    InternalPurchaseVornItemWithCurrency(itemID, storeID, currencyCode, currencyValue, done);
}

void VornStoreModule::InternalPurchaseVornItemWithCurrency(
    const std::string& itemID, const std::string& storeID, const std::string& currencyCode,
    int currencyValue, Completion<VornPurchaseStoreItemResult> done)
{
    const auto entry = items->GetFromCache(itemID);
    if (!entry) return FailWith(done)(ItemNotFound());

    const FabPurchaseRequest request{.ProfileID = profile->ProfileID(),
                                     .ItemID = itemID,
                                     .StoreID = storeID,
                                     .CurrencyCode = currencyCode,
                                     .CurrencyValue = currencyValue,
                                     .ItemType = entry->Type};
    // The purchase has delivered everything, so a follow-up that fails only leaves out its
    // report; the cached entry then tells which balances the purchase changed.
    const auto onPurchase = [this, request, delivered = CurrenciesDeliveredWith(*entry), done](
                                const services::PurchaseReply& purchase,
                                const FunctionPostStorePurchaseResult& report,
                                const std::optional<VornError>& reportError) {
        if (reportError) {
            base::log::Warning("{} was bought from the store {}, but its report failed: {}",
                               request.ItemID, request.StoreID, reportError->Message);
        }
        const auto result = Succeeded<VornPurchaseStoreItemResult>(
            {.ItemID = request.ItemID,
             .PurchasedInstances = BackendUtils::ToVornInventoryItems(purchase.Instances),
             .PurchasedCurrencies = report.PurchasedCurrencies,
             .PriceCode = request.CurrencyCode,
             .PriceValue = request.CurrencyValue,
             .StoreID = request.StoreID,
             .LimitationInfo = report.Limitation});
        done(result);
        if (!profile->IsOwn(request.ProfileID)) return;
        AnnouncePurchase(
            result, result.PurchasedCurrencies.empty() ? delivered : result.PurchasedCurrencies);
    };
    const auto onChecked = [this, request, onPurchase,
                            done](const FunctionPreStorePurchaseResult&) {
        fabStore->PurchaseItem(request, {this, onPurchase}, FailWith(done));
    };
    fabStore->PrePurchaseValidation(request.ProfileID, storeID, itemID, {this, onChecked},
                                    FailWith(done));
}

void VornStoreModule::AnnouncePurchase(const VornPurchaseStoreItemResult& purchase,
                                       const CurrencyAmounts& delivered)
{
    OnItemPurchased(purchase);
    Get<VornInventoryModule>().AddRequest(purchase.PurchasedInstances);
    auto& currency = Get<VornCurrencyModule>();
    currency.ChangeRequest(purchase.PriceCode);
    if (!delivered.empty()) currency.ChangeRequest(delivered);
}

void VornStoreModule::RevokeItemStoreLimitation(const std::string& storeID,
                                                const std::string& itemID,
                                                Completion<VornRevokeLimitationResult> done)
{
    const auto onReply = [done](const FunctionRevokeLimitationResult& reply) {
        Succeed(done, {.ItemID = reply.ItemID, .StoreID = reply.StoreID});
    };
    fabStore->RevokeItemLimitation(profile->ProfileID(), storeID, itemID, onReply, FailWith(done));
}

void VornStoreModule::GetSpecialOffers(Completion<VornGetSpecialOffersResult> done)
{
    const auto onReply = [done](const FunctionSpecialOffersResult& reply) {
        Succeed(done, {.Offers = reply.Offers});
    };
    fabStore->GetSpecialOffers(profile->ProfileID(), onReply, FailWith(done));
}

void VornStoreModule::GrantSpecialOfferToProfile(const std::string& itemID,
                                                 Completion<VornSpecialOfferResult> done)
{
    const auto onReply = [done](const FunctionGrantSpecialOfferResult& reply) {
        Succeed(done, {.Offer = reply.Offer});
    };
    fabStore->GrantSpecialOfferToProfile(profile->ProfileID(), itemID, onReply, FailWith(done));
}

}  // namespace vorn
