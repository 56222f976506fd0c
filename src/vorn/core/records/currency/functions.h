#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/currency/currency.h"

namespace vorn {

/// Parameter of "AddProfileVirtualCurrency" and "SubtractProfileVirtualCurrency".
struct FunctionChangeCurrencyRequest : FunctionBaseRequest {
    std::string Code;  ///< Currency code.
    int Amount = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Code, Amount)
};

/// Parameter of "GrantCurrencyPack".
struct FunctionGrantItemRequest : FunctionBaseRequest {
    std::string ItemID;  ///< The currency pack's catalog id.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ItemID)
};

/// Reply of "GetProfileVirtualCurrency" and "GetClanVirtualCurrency".
struct FunctionCurrenciesResult {
    std::string TargetID;
    base::OrderedMap<std::string, VornCurrency> Currencies;

    RECORD_FIELDS(TargetID, Currencies)
};

/// Reply of "AddProfileVirtualCurrency" and related calls.
struct FunctionChangeCurrencyResult {
    std::string TargetID;
    int BalanceChange = 0;
    VornCurrency UpdatedCurrency;

    RECORD_FIELDS(TargetID, BalanceChange, UpdatedCurrency)
};

/// Reply of "GetCurrenciesPack".
struct FunctionCatalogItemsResult {
    std::vector<services::CatalogEntry> Items;

    RECORD_FIELDS(Items)
};

/// Reply of "GrantCurrencyPack".
struct FunctionGrantCurrencyPackResult {
    std::string ProfileID;
    base::OrderedMap<std::string, std::uint32_t> GrantedCurrencies;

    RECORD_FIELDS(ProfileID, GrantedCurrencies)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionChangeCurrencyRequest, FunctionChangeCurrencyResult>
    AddProfileCurrencyMethod{"AddProfileVirtualCurrency"};
inline constexpr CloudFunction<FunctionChangeCurrencyRequest, FunctionChangeCurrencyResult>
    SubtractProfileCurrencyMethod{"SubtractProfileVirtualCurrency"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionCurrenciesResult>
    GetProfileCurrencyMethod{"GetProfileVirtualCurrency"};
inline constexpr CloudFunction<FunctionKeyRequest, FunctionCatalogItemsResult>
    GetCurrenciesPackMethod{"GetCurrenciesPack"};
inline constexpr CloudFunction<FunctionGrantItemRequest, FunctionGrantCurrencyPackResult>
    GrantCurrencyPackMethod{"GrantCurrencyPack"};

inline constexpr std::tuple kCurrencyFunctions{
    AddProfileCurrencyMethod, SubtractProfileCurrencyMethod, GetProfileCurrencyMethod,
    GetCurrenciesPackMethod, GrantCurrencyPackMethod};

}  // namespace AzureFunctions

}  // namespace vorn
