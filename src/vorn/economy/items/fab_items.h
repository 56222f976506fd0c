/*
 * Declares the catalog's backend calls as an interface and the class that carries them out through
 * FabExecuter. The items module holds only the interface and obtains the object in its Init. Each
 * call ends in one of two callbacks, one for the reply and one for the failure.
 */
#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/items/functions.h"
#include "vorn/core/records/items/results.h"

namespace vorn {

/// The backend calls of the item catalog module.
class IFabItems {
public:
    virtual void FetchItems(Completion<FunctionFetchItemsResult> onReply, OnFailed onFailed) = 0;
    // The reply holds raw catalog entries, which the items module converts into its own types.
    virtual void GetItems(ItemType type, const std::string& category,
                          Completion<FunctionGetItemsResult> onReply, OnFailed onFailed) = 0;
    virtual void GetItemByID(const std::string& itemID,
                             Completion<FunctionGetItemByIDResult> onReply, OnFailed onFailed) = 0;
    virtual void GetCategories(Completion<FunctionGetCategoriesResult> onReply,
                               OnFailed onFailed) = 0;
    /// For a pack, a second call learns which currencies it held. The purchase has delivered them
    /// already, so when that call fails only its report is missing.
    virtual void PurchaseItem(
        const FabPurchaseRequest& request,
        base::Callback<const services::PurchaseReply&, const FunctionPostPurchaseResult&>
            onPurchase,
        OnFailed onFailed) = 0;
    // The flag tells the server whether any of the ids is a pack. It applies to the whole list:
    // one pack among five ids sets it.
    virtual void GrantItems(const std::string& profileID, const std::vector<std::string>& itemIDs,
                            bool containPack, Completion<FunctionGrantItemsResult> onReply,
                            OnFailed onFailed) = 0;

protected:
    // Protected and not virtual, so an object cannot be deleted through the interface; whoever
    // holds an IFabItems pointer does not own it.
    ~IFabItems() = default;
};

// Has no data members of its own, so calls that overlap share no state at this level.
class FabItems : public FabExecuter, public IFabItems {
public:
    void FetchItems(Completion<FunctionFetchItemsResult> onReply, OnFailed onFailed) override;
    void GetItems(ItemType type, const std::string& category,
                  Completion<FunctionGetItemsResult> onReply, OnFailed onFailed) override;
    void GetItemByID(const std::string& itemID, Completion<FunctionGetItemByIDResult> onReply,
                     OnFailed onFailed) override;
    void GetCategories(Completion<FunctionGetCategoriesResult> onReply, OnFailed onFailed) override;
    void PurchaseItem(
        const FabPurchaseRequest& request,
        base::Callback<const services::PurchaseReply&, const FunctionPostPurchaseResult&>
            onPurchase,
        OnFailed onFailed) override;
    void GrantItems(const std::string& profileID, const std::vector<std::string>& itemIDs,
                    bool containPack, Completion<FunctionGrantItemsResult> onReply,
                    OnFailed onFailed) override;
};

}  // namespace vorn
