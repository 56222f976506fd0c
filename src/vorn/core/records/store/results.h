#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/inventory/inventory_item.h"
#include "vorn/core/records/store/store.h"

namespace vorn {

/// Answer of `GetStores`.
struct VornGetStoresResult : VornBaseResult {
    std::vector<VornStore> Stores;

    DERIVED_RECORD_FIELDS(VornBaseResult, Stores)
};

/// Answer of `GetStoreByID`.
struct VornGetStoreResult : VornBaseResult {
    VornStore Store;

    DERIVED_RECORD_FIELDS(VornBaseResult, Store)
};

/// Answer of `GetStoreItemByID`.
struct VornGetStoreItemResult : VornBaseResult {
    VornStoreItem Item;

    DERIVED_RECORD_FIELDS(VornBaseResult, Item)
};

/// Answer of `GetStoreTitles`.
struct VornGetStoreTitlesResult : VornBaseResult {
    std::vector<VornStoreTitle> StoreTitles;

    DERIVED_RECORD_FIELDS(VornBaseResult, StoreTitles)
};

/// Answer of `PurchaseStoreItem`.
struct VornPurchaseStoreItemResult : VornBaseResult {
    std::string ItemID;
    std::vector<VornInventoryItem> PurchasedInstances;
    base::OrderedMap<std::string, std::uint32_t> PurchasedCurrencies;
    std::string PriceCode;
    int PriceValue = 0;
    std::string StoreID;
    std::optional<StoreLimitationInfo>
        LimitationInfo;  ///< The item's purchase limit after this purchase.

    DERIVED_RECORD_FIELDS(VornBaseResult, ItemID, PurchasedInstances, PurchasedCurrencies,
                          PriceCode, PriceValue, StoreID, LimitationInfo)
};

/// Answer of `RevokeItemStoreLimitation`.
struct VornRevokeLimitationResult : VornBaseResult {
    std::string ItemID;
    std::string StoreID;

    DERIVED_RECORD_FIELDS(VornBaseResult, ItemID, StoreID)
};

/// Answer of `GetSpecialOffers`.
struct VornGetSpecialOffersResult : VornBaseResult {
    std::vector<VornSpecialOffer> Offers;

    DERIVED_RECORD_FIELDS(VornBaseResult, Offers)
};

/// Answer of `GrantSpecialOfferToProfile`.
struct VornSpecialOfferResult : VornBaseResult {
    VornSpecialOffer Offer;

    DERIVED_RECORD_FIELDS(VornBaseResult, Offer)
};

}  // namespace vorn
