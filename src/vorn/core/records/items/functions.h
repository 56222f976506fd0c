/*
 * Describes the item calls to the cloud functions: the parameter and reply records, and constants
 * that tie each function name to its pair of types. The replies carry the backend's own catalog
 * entries and instances, which other code turns into the package's records. A tuple at the end
 * gathers the constants.
 */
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
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// Parameter of "GetFabItems".
struct FunctionGetItemsRequest : FunctionBaseRequest {
    std::string SpecificCategory;
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    vorn::ItemType ItemType = vorn::ItemType::ITEMS;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, SpecificCategory, ItemType)
};

/// Parameter of "GrantItemsToProfile".
struct GrantItemsToProfileRequest : FunctionBaseRequest {
    std::vector<std::string> ItemsIDs;  ///< Catalog ids.
    // One flag for the whole list. Nothing here derives it from the ids, so the caller has to set
    // it when it applies.
    bool ContainPack = false;           ///< The list holds packs.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ItemsIDs, ContainPack)
};

/// Parameter of "PostPurchaseProccess".
struct FunctionPostPurchaseRequest : FunctionBaseRequest {
    std::string ItemID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ItemID)
};

/// Reply of "FetchItems".
struct FunctionFetchItemsResult {
    services::CatalogListing ItemsResult;
    base::OrderedMap<std::string, std::string> Categories;
    // Recipes and upgrades come beside the listing, and the VornItem constructor likewise takes
    // them apart from the catalog entry.
    VornRecipeContainer Recipes;
    VornItemUpgradesContainer Upgrades;

    RECORD_FIELDS(ItemsResult, Categories, Recipes, Upgrades)
};

/// Reply of "GetFabItems".
struct FunctionGetItemsResult {
    // Unlike the reply of "FetchItems", this has no recipes or upgrades, so they must come from
    // elsewhere when a VornItem is built.
    services::CatalogListing ItemsResult;

    RECORD_FIELDS(ItemsResult)
};

/// Reply of "GetFabItemByID".
struct FunctionGetItemByIDResult {
    services::CatalogEntry FabItem;

    RECORD_FIELDS(FabItem)
};

/// Reply of "GetItemsCategories".
struct FunctionGetCategoriesResult {
    base::OrderedMap<std::string, std::string> CategoriesData;

    RECORD_FIELDS(CategoriesData)
};

/// Reply of "GrantItemsToProfile" and related calls.
struct FunctionGrantItemsResult {
    std::string TargetID;
    // Instances in wire form. A VornInventoryItem needs the matching catalog entry as well to know
    // its recipe and upgrade levels.
    std::vector<services::ItemInstance> GrantedInstances;
    base::OrderedMap<std::string, std::uint32_t> GrantedCurrencies;

    RECORD_FIELDS(TargetID, GrantedInstances, GrantedCurrencies)
};

/// Reply of "PostPurchaseProccess".
struct FunctionPostPurchaseResult {
    base::OrderedMap<std::string, std::uint32_t>
        PurchasedCurrencies;  ///< Currencies contained in what was bought.

    RECORD_FIELDS(PurchasedCurrencies)
};

namespace AzureFunctions {

// The template arguments fix the parameter and reply types at compile time. FunctionNoRequest
// stands where a call has no parameter of its own.
inline constexpr CloudFunction<FunctionNoRequest, FunctionFetchItemsResult> FetchItemsMethod{
    "FetchItems"};
inline constexpr CloudFunction<FunctionNoRequest, FunctionGetCategoriesResult>
    GetItemsCategoriesMethod{"GetItemsCategories"};
inline constexpr CloudFunction<FunctionGetItemsRequest, FunctionGetItemsResult> GetFabItemsMethod{
    "GetFabItems"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionGetItemByIDResult> GetFabItemByIDMethod{
    "GetFabItemByID"};
inline constexpr CloudFunction<FunctionPostPurchaseRequest, FunctionPostPurchaseResult>
    PostPurchaseProccessMethod{"PostPurchaseProccess"};
inline constexpr CloudFunction<GrantItemsToProfileRequest, FunctionGrantItemsResult>
    GrantItemsToProfileMethod{"GrantItemsToProfile"};

// A tuple, because the constants differ in type and could not share an array. It is filled by
// hand: a new function must be declared above and added here too, or code that walks the tuple
// will miss it.
inline constexpr std::tuple kItemsFunctions{FetchItemsMethod,           GetItemsCategoriesMethod,
                                            GetFabItemsMethod,          GetFabItemByIDMethod,
                                            PostPurchaseProccessMethod, GrantItemsToProfileMethod};

}  // namespace AzureFunctions

}  // namespace vorn
