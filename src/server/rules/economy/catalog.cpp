/*
 * Answers reads of the title's catalog, sells its entries and grants listed items. The reads take
 * all they return from call.title and change nothing. A purchase is routed first by store, then by
 * catalog, and what is left is sold here at the catalog's own price: check, charge, then deliver
 * through a Grant. AddCatalogOperations ties each handler to its method name and declares whether
 * it reads or writes.
 */
#include "server/rules/call.h"
#include "server/rules/economy/grants.h"
#include "server/rules/economy/store.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/battle_pass.h"
#include "server/rules/progress/calendars.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/items/backend_utils.h"

namespace server {
namespace {

using vorn::CatalogKeys::ItemsCatalogID;

// An ID that the catalog lacks is refused here with ITEM_NOT_FOUND, so callers use the entry
// without a check of their own.
const services::CatalogEntry& RequireEntry(const Call& call, std::string_view catalogID,
                                           std::string_view itemID)
{
    return Found(call.title.catalog.Find(catalogID, itemID), ErrorCode::ITEM_NOT_FOUND);
}

// Loot boxes are tested first, so an entry that passes both tests counts as a loot box and not as
// a pack. What passes neither is a plain item.
vorn::ItemType KindOf(const services::CatalogEntry& entry)
{
    if (vorn::BackendUtils::IsLootbox(entry)) return vorn::ItemType::LOOT_BOXES;
    return vorn::BackendUtils::IsPack(entry) ? vorn::ItemType::PACKS : vorn::ItemType::ITEMS;
}

vorn::FunctionFetchItemsResult FetchItems(const Call& call, const vorn::FunctionNoRequest&)
{
    const Title& title = call.title;
    return {title.catalog.Listing(ItemsCatalogID), title.categories, title.recipes, title.upgrades};
}

vorn::FunctionGetCategoriesResult GetCategories(const Call& call, const vorn::FunctionNoRequest&)
{
    return {call.title.categories};
}

vorn::FunctionGetItemsResult GetItems(const Call& call,
                                      const vorn::FunctionGetItemsRequest& request)
{
    // A local listing, which the filter below may cut down without touching the title's catalog.
    services::CatalogListing listing = call.title.catalog.Listing(ItemsCatalogID);
    const std::string& category = request.SpecificCategory;
    std::erase_if(listing.Entries, [&](const services::CatalogEntry& entry) {
        // The kind has to match in every case; an empty category keeps all entries of that kind.
        return KindOf(entry) != request.ItemType ||
               (!category.empty() && vorn::BackendUtils::GetCategory(entry) != category);
    });
    return {listing};
}

vorn::FunctionGetItemByIDResult GetItem(const Call& call, const vorn::FunctionIDRequest& request)
{
    return {RequireEntry(call, ItemsCatalogID, request.ID)};
}

/// Charges the catalog's or a store's price and delivers all, a pack's currencies included.
services::PurchaseReply Purchase(const Call& call, const services::PurchaseRequest& request)
{
    // A store wins over the catalog: once a StoreID is given, the request goes there whatever
    // CatalogID it carries.
    if (!request.StoreID.empty()) return PurchaseInStore(call, request);
    if (request.CatalogID == vorn::CatalogKeys::CalendarCatalogID)
        return PurchaseCalendar(call, request);
    if (request.CatalogID == vorn::CatalogKeys::BattlePassCatalogID)
        return PurchaseTicket(call, request);
    const services::CatalogEntry& entry = RequireEntry(call, request.CatalogID, request.ItemID);
    // The amount comes from the entry, and the request only picks the currency. One without a
    // price on this entry is refused rather than taken as free.
    const std::int64_t price =
        Found(base::Find(entry.Prices, request.CurrencyCode), ErrorCode::ITEM_NOT_AVAILABLE,
              "This item is not sold for that currency");
    // The request's price is what the buyer agreed to. If the entry now costs 120 and the request
    // says 100, nothing is charged or granted.
    RequireValid(request.Price == price, "The price of this item has changed");
    if (request.CatalogID == ItemsCatalogID) CountInStoreLimits(call, entry.ItemID);

    // Charged before the grant, so currencies inside a pack are not yet on the balance when its
    // price is taken.
    ChangeBalance(call, call.caller.id, request.CurrencyCode, -price);
    Grant grant(call, call.caller.id);
    grant.AddEntry(entry, {request.CurrencyCode, request.Price});
    return {grant.Instances()};
}

/// Only reports what the purchase has delivered.
vorn::FunctionPostPurchaseResult ReportPurchase(const Call& call,
                                                const vorn::FunctionPostPurchaseRequest& request)
{
    // An entry without a bundle reports no currencies instead of failing.
    return {RequireEntry(call, ItemsCatalogID, request.ItemID)
                .Bundle.value_or(services::BundleContents{})
                .Currencies};
}

vorn::FunctionGrantItemsResult GrantItems(const Call& call,
                                          const vorn::GrantItemsToProfileRequest& request)
{
    // The items go to the subject of the call, who need not be the caller, whereas a purchase
    // above charges and serves the caller.
    return GrantListedItems(call, call.subjectID, request.ItemsIDs);
}

}  // namespace

void AddCatalogOperations(Operations& operations)
{
    operations.Reads(functions::FetchItemsMethod, FetchItems);
    operations.Reads(functions::GetItemsCategoriesMethod, GetCategories);
    operations.Reads(functions::GetFabItemsMethod, GetItems);
    operations.Reads(functions::GetFabItemByIDMethod, GetItem);
    operations.Writes(endpoints::kPurchase, Purchase);
    operations.Reads(functions::PostPurchaseProccessMethod, ReportPurchase);
    // The one operation here that hands out items without a price, hence for operators only.
    operations.Writes(functions::GrantItemsToProfileMethod, GrantItems, Subject::OperatorOnly);
}

}  // namespace server
