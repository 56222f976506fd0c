#pragma once

#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/store/results.h"
#include "vorn/core/vorn_module.h"
#include "vorn/economy/items/items_module.h"

namespace vorn {

class IFabStore;
class IProfile;
struct FabPurchaseRequest;
struct FunctionPostStorePurchaseResult;

/// The server's stores and special offers. The server keeps the prices, limits and offers and
/// enforces them, so nothing here is cached.
class IStore {
public:
    /// After each purchase that succeeded, before the caches hear of it.
    base::Event<const VornPurchaseStoreItemResult&> OnItemPurchased;

    virtual void GetStores(Completion<VornGetStoresResult> done) = 0;
    virtual void GetStoreTitles(Completion<VornGetStoreTitlesResult> done) = 0;
    virtual void GetStoreByID(const std::string& storeID, Completion<VornGetStoreResult> done) = 0;
    virtual void GetStoreItemByID(const std::string& storeID, const std::string& itemID,
                                  Completion<VornGetStoreItemResult> done) = 0;
    /// Pays one of the item's prices, exactly as the store lists it.
    virtual void PurchaseStoreItem(const std::string& itemID, const std::string& storeID,
                                   const std::string& currencyCode, int currencyValue,
                                   Completion<VornPurchaseStoreItemResult> done) = 0;
    virtual void RevokeItemStoreLimitation(const std::string& storeID, const std::string& itemID,
                                           Completion<VornRevokeLimitationResult> done) = 0;
    /// The signed-in player's offers that are on and not yet bought.
    virtual void GetSpecialOffers(Completion<VornGetSpecialOffersResult> done) = 0;
    virtual void GrantSpecialOfferToProfile(const std::string& itemID,
                                            Completion<VornSpecialOfferResult> done) = 0;

protected:
    ~IStore() = default;
};

class VornStoreModule : public VornModule, public IStore {
public:
    void GetStores(Completion<VornGetStoresResult> done) override;
    void GetStoreTitles(Completion<VornGetStoreTitlesResult> done) override;
    void GetStoreByID(const std::string& storeID, Completion<VornGetStoreResult> done) override;
    void GetStoreItemByID(const std::string& storeID, const std::string& itemID,
                          Completion<VornGetStoreItemResult> done) override;
    void PurchaseStoreItem(const std::string& itemID, const std::string& storeID,
                           const std::string& currencyCode, int currencyValue,
                           Completion<VornPurchaseStoreItemResult> done) override;
    void RevokeItemStoreLimitation(const std::string& storeID, const std::string& itemID,
                                   Completion<VornRevokeLimitationResult> done) override;
    void GetSpecialOffers(Completion<VornGetSpecialOffersResult> done) override;
    void GrantSpecialOfferToProfile(const std::string& itemID,
                                    Completion<VornSpecialOfferResult> done) override;

    /// Checks with the server first. An item that the catalog cache lacks fails before this
    /// returns, since the purchase must tell whether a pack was bought. Once paid for, the
    /// purchase succeeds also when its follow-up fails; its result then lacks the follow-up's
    /// currencies and limit.
    void InternalPurchaseVornItemWithCurrency(const std::string& itemID, const std::string& storeID,
                                              const std::string& currencyCode, int currencyValue,
                                              Completion<VornPurchaseStoreItemResult> done);

private:
    void Init() override;
    void AnnouncePurchase(const VornPurchaseStoreItemResult& purchase,
                          const CurrencyAmounts& delivered);

    const IProfile* profile = nullptr;
    IFabStore* fabStore = nullptr;
    const IVornItems* items = nullptr;
};

}  // namespace vorn
