#pragma once

#include <optional>

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/items/results.h"
#include "vorn/core/records/store/functions.h"

namespace vorn {

/// What a store purchase gives back: the bought instances, the follow-up's report, and the error
/// that the follow-up ended with, if it did. The purchase itself has gone through either way.
using OnStorePurchase =
    base::Callback<const services::PurchaseReply&, const FunctionPostStorePurchaseResult&,
                   const std::optional<VornError>&>;

/// The backend calls of the store module. Each request but the offers' carries the device's
/// offset from UTC.
class IFabStore {
public:
    virtual void GetAllStores(const std::string& profileID,
                              Completion<FunctionGetStoresResult> onReply, OnFailed onFailed) = 0;
    virtual void GetAllStoreTitles(const std::string& profileID,
                                   Completion<FunctionGetStoreTitlesResult> onReply,
                                   OnFailed onFailed) = 0;
    virtual void GetStoreByID(const std::string& profileID, const std::string& storeID,
                              Completion<VornStore> onReply, OnFailed onFailed) = 0;
    virtual void GetStoreItemByID(const std::string& profileID, const std::string& storeID,
                                  const std::string& itemID, Completion<VornStoreItem> onReply,
                                  OnFailed onFailed) = 0;
    virtual void PrePurchaseValidation(const std::string& profileID, const std::string& storeID,
                                       const std::string& itemID,
                                       Completion<FunctionPreStorePurchaseResult> onReply,
                                       OnFailed onFailed) = 0;
    /// Buys with in-game currency, then asks what the purchase held and left of the limit.
    virtual void PurchaseItem(const FabPurchaseRequest& request, OnStorePurchase onPurchase,
                              OnFailed onFailed) = 0;
    virtual void RevokeItemLimitation(const std::string& profileID, const std::string& storeID,
                                      const std::string& itemID,
                                      Completion<FunctionRevokeLimitationResult> onReply,
                                      OnFailed onFailed) = 0;
    virtual void GetSpecialOffers(const std::string& profileID,
                                  Completion<FunctionSpecialOffersResult> onReply,
                                  OnFailed onFailed) = 0;
    virtual void GrantSpecialOfferToProfile(const std::string& profileID, const std::string& itemID,
                                            Completion<FunctionGrantSpecialOfferResult> onReply,
                                            OnFailed onFailed) = 0;

protected:
    ~IFabStore() = default;
};

class FabStore : public FabExecuter, public IFabStore {
public:
    void GetAllStores(const std::string& profileID, Completion<FunctionGetStoresResult> onReply,
                      OnFailed onFailed) override;
    void GetAllStoreTitles(const std::string& profileID,
                           Completion<FunctionGetStoreTitlesResult> onReply,
                           OnFailed onFailed) override;
    void GetStoreByID(const std::string& profileID, const std::string& storeID,
                      Completion<VornStore> onReply, OnFailed onFailed) override;
    void GetStoreItemByID(const std::string& profileID, const std::string& storeID,
                          const std::string& itemID, Completion<VornStoreItem> onReply,
                          OnFailed onFailed) override;
    void PrePurchaseValidation(const std::string& profileID, const std::string& storeID,
                               const std::string& itemID,
                               Completion<FunctionPreStorePurchaseResult> onReply,
                               OnFailed onFailed) override;
    void PurchaseItem(const FabPurchaseRequest& request, OnStorePurchase onPurchase,
                      OnFailed onFailed) override;
    void RevokeItemLimitation(const std::string& profileID, const std::string& storeID,
                              const std::string& itemID,
                              Completion<FunctionRevokeLimitationResult> onReply,
                              OnFailed onFailed) override;
    void GetSpecialOffers(const std::string& profileID,
                          Completion<FunctionSpecialOffersResult> onReply,
                          OnFailed onFailed) override;
    void GrantSpecialOfferToProfile(const std::string& profileID, const std::string& itemID,
                                    Completion<FunctionGrantSpecialOfferResult> onReply,
                                    OnFailed onFailed) override;
};

}  // namespace vorn
