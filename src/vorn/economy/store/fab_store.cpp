#include "vorn/economy/store/fab_store.h"

#include "vorn/core/records/common/keys.h"
#include "vorn/core/text/date_utils.h"

namespace vorn {
namespace {

FunctionStoreItemRequest ItemRequest(const std::string& profileID, const std::string& storeID,
                                     const std::string& itemID)
{
    return {{profileID}, storeID, itemID, DateUtils::GetZoneOffset()};
}

}  // namespace

void FabStore::GetAllStores(const std::string& profileID,
                            Completion<FunctionGetStoresResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetAllStoresMethod, {{profileID}, DateUtils::GetZoneOffset()}, onReply,
            onFailed);
}

void FabStore::GetAllStoreTitles(const std::string& profileID,
                                 Completion<FunctionGetStoreTitlesResult> onReply,
                                 OnFailed onFailed)
{
    Execute(AzureFunctions::GetAllStoreTitlesMethod, {{profileID}, DateUtils::GetZoneOffset()},
            onReply, onFailed);
}

void FabStore::GetStoreByID(const std::string& profileID, const std::string& storeID,
                            Completion<VornStore> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetStoreByIDMethod, {{profileID}, storeID, DateUtils::GetZoneOffset()},
            onReply, onFailed);
}

void FabStore::GetStoreItemByID(const std::string& profileID, const std::string& storeID,
                                const std::string& itemID, Completion<VornStoreItem> onReply,
                                OnFailed onFailed)
{
    Execute(AzureFunctions::GetStoreItemByIDMethod, ItemRequest(profileID, storeID, itemID),
            onReply, onFailed);
}

void FabStore::PrePurchaseValidation(const std::string& profileID, const std::string& storeID,
                                     const std::string& itemID,
                                     Completion<FunctionPreStorePurchaseResult> onReply,
                                     OnFailed onFailed)
{
    Execute(AzureFunctions::PreStorePurchaseProccessMethod, ItemRequest(profileID, storeID, itemID),
            onReply, onFailed);
}

void FabStore::PurchaseItem(const FabPurchaseRequest& request, OnStorePurchase onPurchase,
                            OnFailed onFailed)
{
    const auto onPaid = [request, onPurchase](const services::PurchaseReply& purchase) {
        const auto report = [purchase, onPurchase](const FunctionPostStorePurchaseResult& reply) {
            onPurchase(purchase, reply, std::nullopt);
        };
        const auto fail = [purchase, onPurchase](const VornError& error) {
            onPurchase(purchase, {}, error);
        };
        Execute(AzureFunctions::PostStorePurchaseProccessMethod,
                {{request.ProfileID},
                 request.StoreID,
                 request.ItemID,
                 request.ItemType == ItemType::PACKS,
                 DateUtils::GetZoneOffset()},
                report, fail);
    };
    Call(services::endpoints::kPurchase,
         {.CatalogID = CatalogKeys::ItemsCatalogID,
          .ItemID = request.ItemID,
          .StoreID = request.StoreID,
          .CurrencyCode = request.CurrencyCode,
          .Price = request.CurrencyValue},
         onPaid, onFailed);
}

void FabStore::RevokeItemLimitation(const std::string& profileID, const std::string& storeID,
                                    const std::string& itemID,
                                    Completion<FunctionRevokeLimitationResult> onReply,
                                    OnFailed onFailed)
{
    Execute(AzureFunctions::RevokeStoreItemLimitationMethod,
            ItemRequest(profileID, storeID, itemID), onReply, onFailed);
}

void FabStore::GetSpecialOffers(const std::string& profileID,
                                Completion<FunctionSpecialOffersResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetSpecialOffersMethod, {profileID}, onReply, onFailed);
}

void FabStore::GrantSpecialOfferToProfile(const std::string& profileID, const std::string& itemID,
                                          Completion<FunctionGrantSpecialOfferResult> onReply,
                                          OnFailed onFailed)
{
    Execute(AzureFunctions::GrantSpecialOfferToProfileMethod, {{profileID}, itemID}, onReply,
            onFailed);
}

}  // namespace vorn
