#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/items/functions.h"
#include "vorn/core/records/store/store.h"

namespace vorn {

/// Parameter of "GetAllStores" and "GetAllStoreTitles".
struct FunctionsGetStoresRequest : FunctionBaseRequest {
    int TimeZoneOffset = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, TimeZoneOffset)
};

/// Parameter of "GetStoreByID".
struct FunctionsGetStoreRequest : FunctionBaseRequest {
    std::string StoreID;
    int TimeZoneOffset = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, StoreID, TimeZoneOffset)
};

/// Parameter of "GetStoreItemByID" and related calls.
struct FunctionStoreItemRequest : FunctionBaseRequest {
    std::string StoreID;
    std::string ItemID;
    int TimeZoneOffset = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, StoreID, ItemID, TimeZoneOffset)
};

/// Parameter of "PostStorePurchaseProccess".
struct FunctionValidateStorePurchaseRequest : FunctionBaseRequest {
    std::string StoreID;
    std::string ItemID;
    bool IsPack = false;
    int TimeZoneOffset = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, StoreID, ItemID, IsPack, TimeZoneOffset)
};

/// Reply of "PostStorePurchaseProccess".
struct FunctionPostStorePurchaseResult : FunctionPostPurchaseResult {
    std::optional<StoreLimitationInfo> Limitation;

    DERIVED_RECORD_FIELDS(FunctionPostPurchaseResult, Limitation)
};

/// Reply of "GetAllStores".
struct FunctionGetStoresResult {
    std::vector<VornStore> Stores;

    RECORD_FIELDS(Stores)
};

/// Reply of "GetAllStoreTitles".
struct FunctionGetStoreTitlesResult {
    std::vector<VornStoreTitle> StoreTitles;

    RECORD_FIELDS(StoreTitles)
};

/// Reply of "RevokeStoreItemLimitation".
struct FunctionRevokeLimitationResult {
    std::string ProfileID;
    std::string StoreID;
    std::string ItemID;

    RECORD_FIELDS(ProfileID, StoreID, ItemID)
};

/// Reply of "GetSpecialOffers".
struct FunctionSpecialOffersResult {
    std::vector<VornSpecialOffer> Offers;

    RECORD_FIELDS(Offers)
};

/// Reply of "GrantSpecialOfferToProfile".
struct FunctionGrantSpecialOfferResult {
    VornSpecialOffer Offer;

    RECORD_FIELDS(Offer)
};

/// Whether a store item may be bought now.
struct FunctionPreStorePurchaseResult {
    bool Available = false;

    RECORD_FIELDS(Available)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionsGetStoresRequest, FunctionGetStoresResult>
    GetAllStoresMethod{"GetAllStores"};
inline constexpr CloudFunction<FunctionsGetStoresRequest, FunctionGetStoreTitlesResult>
    GetAllStoreTitlesMethod{"GetAllStoreTitles"};
inline constexpr CloudFunction<FunctionsGetStoreRequest, VornStore> GetStoreByIDMethod{
    "GetStoreByID"};
inline constexpr CloudFunction<FunctionStoreItemRequest, VornStoreItem> GetStoreItemByIDMethod{
    "GetStoreItemByID"};
inline constexpr CloudFunction<FunctionStoreItemRequest, FunctionPreStorePurchaseResult>
    PreStorePurchaseProccessMethod{"PreStorePurchaseProccess"};
inline constexpr CloudFunction<FunctionValidateStorePurchaseRequest,
                               FunctionPostStorePurchaseResult>
    PostStorePurchaseProccessMethod{"PostStorePurchaseProccess"};
inline constexpr CloudFunction<FunctionStoreItemRequest, FunctionRevokeLimitationResult>
    RevokeStoreItemLimitationMethod{"RevokeStoreItemLimitation"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionSpecialOffersResult>
    GetSpecialOffersMethod{"GetSpecialOffers"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionGrantSpecialOfferResult>
    GrantSpecialOfferToProfileMethod{"GrantSpecialOfferToProfile"};

inline constexpr std::tuple kStoreFunctions{GetAllStoresMethod,
                                            GetAllStoreTitlesMethod,
                                            GetStoreByIDMethod,
                                            GetStoreItemByIDMethod,
                                            PreStorePurchaseProccessMethod,
                                            PostStorePurchaseProccessMethod,
                                            RevokeStoreItemLimitationMethod,
                                            GetSpecialOffersMethod,
                                            GrantSpecialOfferToProfileMethod};

}  // namespace AzureFunctions

}  // namespace vorn
