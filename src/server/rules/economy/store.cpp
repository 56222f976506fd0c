/*
 * Shows stores to players and carries out purchases from stores and special offers. RequireSale
 * turns a store id and an item id into a Sale, and RequireAvailable checks that sale against its
 * purchase limit or the run of its offer. PurchaseInStore passes both before it takes the price,
 * grants the item and records the purchase, while CheckPurchase runs the same two checks without
 * buying. Purchases are counted per player, store, item and period number, so a limit starts
 * afresh when the number changes.
 */
#include "server/rules/economy/store.h"

#include <array>
#include <chrono>

#include "server/rules/common/periods.h"
#include "server/rules/economy/grants.h"
#include "server/rules/economy/offers.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "server/store/clans.h"
#include "server/store/store_purchases.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/store/functions.h"

namespace server {
namespace {

using vorn::CatalogKeys::ItemsCatalogID;

// UTC+14 is the furthest zone in use. The same bound serves the west, where zones end sooner.
constexpr std::chrono::hours kMaxZoneOffset{14};

/// Limits count in UTC, and their reset dates go out on the player's own clock, which the device
/// reads them against.
class PlayersClock {
public:
    // The offset comes in milliseconds, so 7200000 means two hours ahead of UTC.
    explicit PlayersClock(int offsetMilliseconds) : offset(offsetMilliseconds)
    {
        RequireValid(std::chrono::abs(offset) <= kMaxZoneOffset, "The time zone is not valid");
    }

    base::DateTime Local(base::DateTime utc) const
    {
        // The shifted value is no longer UTC, and the Unspecified kind says so. Midnight UTC goes
        // out as 02:00 for a player two hours ahead.
        return base::DateTime((utc + offset).Ticks(), base::DateTime::Kind::Unspecified);
    }

private:
    std::chrono::milliseconds offset;
};

/// Where an item is on sale: in one of the stores, or as a special offer.
struct Sale {
    // The listing lives in the title's data and is not copied. RequireSale sets exactly one of the
    // two pointers below, and later code picks limits or runs by which one it is.
    const Listing& listing;
    const Store* store = nullptr;
    const SpecialOffer* offer = nullptr;
};

bool IsOfferStore(std::string_view storeID)
{
    // These two ids stand for groups of offers, so RequireSale tests for them before it looks for
    // a store.
    return storeID == vorn::StoresContainer::GLOBAL_OFFER_STORE_ID ||
           storeID == vorn::StoresContainer::PROFILE_OFFER_STORE_ID;
}

/// Why the caller may not shop there, if there is a reason.
std::optional<std::string> WhyClosed(const Call& call, const Store& store)
{
    if (store.crewOnly && !store::FindMembership(call.sql, call.caller.id))
        return "This store is for clan members";
    // The level itself is enough: a store of level 5 opens for a player at level 5.
    if (store.level > LevelOf(call, call.caller.id).CurrentLevel)
        return fmt::format("This store opens at level {}", store.level);
    return std::nullopt;
}

// With mustBeOpen false a store closed to the caller is accepted, while an unknown id is still
// refused.
const Store& RequireStore(const Call& call, std::string_view storeID, bool mustBeOpen = true)
{
    const Store& store = Found(call.title.stores.Find(storeID), ErrorCode::STORE_NOT_ENBALED,
                               "There is no such store");
    if (const auto reason = mustBeOpen ? WhyClosed(call, store) : std::nullopt)
        throw Refusal{ErrorCode::STORE_NOT_ENBALED, *reason};
    return store;
}

const Listing& RequireListing(const Store& store, std::string_view itemID)
{
    return Found(vorn::FindBy(store.items, &Listing::itemID, itemID),
                 ErrorCode::STORE_ITEM_NOT_FOUND);
}

Sale RequireSale(const Call& call, std::string_view storeID, std::string_view itemID,
                 bool mustBeOpen = true)
{
    // Offers have no opening conditions, so mustBeOpen has no effect on them; whether one is on is
    // left to RequireAvailable.
    if (!IsOfferStore(storeID)) {
        const Store& store = RequireStore(call, storeID, mustBeOpen);
        return {RequireListing(store, itemID), &store};
    }
    const SpecialOffer& offer = Found(call.title.stores.FindOffer(storeID, itemID),
                                      ErrorCode::STORE_ITEM_NOT_FOUND, "There is no such offer");
    return {offer.listing, nullptr, &offer};
}

// The listing must have a limit, which callers check first, because its period decides which
// purchases are counted.
int BoughtNow(const Call& call, const Store& store, const Listing& listing)
{
    return store::CountBought(call.sql, call.caller.id, store.id, listing.itemID,
                              PeriodNumber(listing.limit->LimitPeriod, call.now));
}

vorn::StoreLimitationInfo LimitOf(const Call& call, const Store& store, const Listing& listing,
                                  const PlayersClock& clock)
{
    const vorn::StoreLimitationMeta& limit = *listing.limit;
    // The quantity left stops at zero, so 5 bought under a maximum since lowered to 3 shows 0 and
    // not -2.
    vorn::StoreLimitationInfo info{
        .LimitPeriod = limit.LimitPeriod,
        .MaxQuantity = limit.MaxQuantity,
        .LeftQuantity = std::max(0, limit.MaxQuantity - BoughtNow(call, store, listing))};
    // A period without an end leaves the reset date unset.
    if (const auto end = PeriodEnd(limit.LimitPeriod, call.now))
        info.ResetLimitDate = clock.Local(*end);
    return info;
}

/// Refuses a purchase that the item's limit or the offer's run no longer allows. Gives the run.
std::string RequireAvailable(const Call& call, const Sale& sale)
{
    // An offer is held to its run and not to a listing limit. The run id goes back to the caller,
    // which needs it to mark the purchase.
    if (sale.offer) return RequireOfferRun(call, *sale.offer);
    const auto& limit = sale.listing.limit;
    // With a maximum of 3, counts 0 to 2 pass and the fourth purchase is refused.
    if (!limit || BoughtNow(call, *sale.store, sale.listing) < limit->MaxQuantity) return {};

    // Indexed by the numeric value of the period, so the order of the texts must follow the enum,
    // and a new period needs a text here or at() throws.
    static constexpr std::array kUntil{" today", " this week", " this month", " this year", ""};
    throw Refusal{ErrorCode::STORE_ITEM_NOT_AVAILABLE,
                  fmt::format("You have bought all you can of this{}",
                              kUntil.at(static_cast<std::size_t>(limit->LimitPeriod)))};
}

vorn::VornStoreItem DescribeForCaller(const Call& call, const Store& store, const Listing& listing,
                                      const PlayersClock& clock)
{
    vorn::VornStoreItem item = DescribeListing(store.id, listing);
    if (listing.limit) item.Limitation = LimitOf(call, store, listing, clock);
    return item;
}

vorn::VornStoreTitle TitleOf(const Store& store)
{
    vorn::VornStoreTitle title;
    title.ID = store.id;
    title.DisplayName = store.name;
    title.Description = store.description;
    return title;
}

vorn::VornStore Describe(const Call& call, const Store& store, const PlayersClock& clock)
{
    vorn::VornStore described;
    static_cast<vorn::VornStoreTitle&>(described) = TitleOf(store);
    for (const Listing& listing : store.items) {
        described.Items.push_back(DescribeForCaller(call, store, listing, clock));
    }
    return described;
}

vorn::FunctionGetStoresResult GetStores(const Call& call,
                                        const vorn::FunctionsGetStoresRequest& request)
{
    // Made first, so a bad time zone is refused even when there is no store to show.
    const PlayersClock clock(request.TimeZoneOffset);
    vorn::FunctionGetStoresResult result;
    for (const Store& store : call.title.stores.stores) {
        // Closed stores are silently left out of the list, while GetStore refuses them with the
        // reason.
        if (!WhyClosed(call, store)) result.Stores.push_back(Describe(call, store, clock));
    }
    return result;
}

vorn::FunctionGetStoreTitlesResult GetTitles(const Call& call,
                                             const vorn::FunctionsGetStoresRequest&)
{
    vorn::FunctionGetStoreTitlesResult result;
    for (const Store& store : call.title.stores.stores) {
        // Titles carry no items or limits, so neither purchase counts nor the player's clock are
        // needed.
        if (!WhyClosed(call, store)) result.StoreTitles.push_back(TitleOf(store));
    }
    return result;
}

vorn::VornStore GetStore(const Call& call, const vorn::FunctionsGetStoreRequest& request)
{
    const PlayersClock clock(request.TimeZoneOffset);
    return Describe(call, RequireStore(call, request.StoreID), clock);
}

vorn::VornStoreItem GetItem(const Call& call, const vorn::FunctionStoreItemRequest& request)
{
    const PlayersClock clock(request.TimeZoneOffset);
    const Store& store = RequireStore(call, request.StoreID);
    return DescribeForCaller(call, store, RequireListing(store, request.ItemID), clock);
}

vorn::FunctionPreStorePurchaseResult CheckPurchase(const Call& call,
                                                   const vorn::FunctionStoreItemRequest& request)
{
    // A refusal is thrown, so reaching the next line already means yes. The run id is not needed
    // here.
    RequireAvailable(call, RequireSale(call, request.StoreID, request.ItemID));
    return {true};
}

/// Only reports what the purchase has delivered, and what the limit now leaves.
vorn::FunctionPostStorePurchaseResult ReportPurchase(
    const Call& call, const vorn::FunctionValidateStorePurchaseRequest& request)
{
    const PlayersClock clock(request.TimeZoneOffset);
    // The purchase has been made by now, and the store may have closed to the player since, for
    // instance after leaving a clan.
    const Sale sale = RequireSale(call, request.StoreID, request.ItemID, false);
    const auto& entry = Found(call.title.catalog.Find(ItemsCatalogID, sale.listing.itemID),
                              ErrorCode::ITEM_NOT_FOUND);
    vorn::FunctionPostStorePurchaseResult result;
    if (entry.Bundle) result.PurchasedCurrencies = entry.Bundle->Currencies;
    // A sale from an offer has no store to count in, so it reports no limit.
    if (sale.store && sale.listing.limit)
        result.Limitation = LimitOf(call, *sale.store, sale.listing, clock);
    return result;
}

vorn::FunctionRevokeLimitationResult RevokeLimit(const Call& call,
                                                 const vorn::FunctionStoreItemRequest& request)
{
    // An operator may reset a limit in a store that the operator could not shop in.
    const Store& store = RequireStore(call, request.StoreID, false);
    RequireValid(RequireListing(store, request.ItemID).limit.has_value(), "This item has no limit");
    // Forgets the purchases of call.subjectID, the player named by the operator.
    store::ForgetBought(call.sql, call.subjectID, store.id, request.ItemID);
    return {call.subjectID, store.id, request.ItemID};
}

}  // namespace

vorn::VornStoreItem DescribeListing(const std::string& storeID, const Listing& listing)
{
    vorn::VornStoreItem item;
    item.ItemID = listing.itemID;
    item.StoreID = storeID;
    item.DisplayName = listing.name;
    item.Description = listing.description;
    // Only tells that there is a limit. How much is left depends on the caller, so
    // DescribeForCaller adds that.
    item.HasQuantityLimit = listing.limit.has_value();
    item.Discounts = listing.discounts;
    item.Prices = listing.prices;
    return item;
}

services::PurchaseReply PurchaseInStore(const Call& call, const services::PurchaseRequest& request)
{
    Require(request.CatalogID == ItemsCatalogID, ErrorCode::STORE_ITEM_NOT_FOUND);
    const Sale sale = RequireSale(call, request.StoreID, request.ItemID);
    // Signed, so that the negation below is a true negative: a price of 250 changes the balance by
    // -250.
    const std::int64_t price =
        Found(base::Find(sale.listing.prices, request.CurrencyCode), ErrorCode::ITEM_NOT_AVAILABLE,
              "This item is not sold for that currency");
    // The client sends the price it showed. If that was 100 and the listing now says 120, the
    // purchase is refused instead of charging an amount the player has not seen.
    RequireValid(request.Price == price, "The price of this item has changed");
    // The last check on the sale, made before the balance is touched.
    const std::string run = RequireAvailable(call, sale);

    // Charged before anything is granted, so a bundle of the same currency cannot pay for itself.
    ChangeBalance(call, call.caller.id, request.CurrencyCode, -price);
    Grant grant(call, call.caller.id);
    grant.AddEntry(
        Found(call.title.catalog.Find(ItemsCatalogID, request.ItemID), ErrorCode::ITEM_NOT_FOUND),
        {request.CurrencyCode, request.Price});
    // Marked under the run found before the charge, so the purchase counts for the run that was
    // checked.
    if (sale.offer) MarkOfferBought(call, run);
    if (sale.store && sale.listing.limit) {
        // Uses the same call.now as the check, so the purchase is counted in the period it was
        // checked against, even around midnight.
        store::AddBought(call.sql, call.caller.id, sale.store->id, request.ItemID,
                         PeriodNumber(sale.listing.limit->LimitPeriod, call.now));
    }
    // Lists items alone; currencies from a bundle are told by ReportPurchase.
    return {grant.Instances()};
}

// Counts one purchase of the item in every store that lists it with a limit, and refuses if one of
// those limits is used up. Whether the store is open to the caller is not asked.
void CountInStoreLimits(const Call& call, const std::string& itemID)
{
    for (const Store& store : call.title.stores.stores) {
        const Listing* listing = vorn::FindBy(store.items, &Listing::itemID, itemID);
        if (!listing || !listing->limit) continue;
        RequireAvailable(call, {*listing, &store});
        store::AddBought(call.sql, call.caller.id, store.id, itemID,
                         PeriodNumber(listing->limit->LimitPeriod, call.now));
    }
}

void AddStoreOperations(Operations& operations)
{
    operations.Reads(functions::GetAllStoresMethod, GetStores);
    operations.Reads(functions::GetAllStoreTitlesMethod, GetTitles);
    operations.Reads(functions::GetStoreByIDMethod, GetStore);
    operations.Reads(functions::GetStoreItemByIDMethod, GetItem);
    operations.Reads(functions::PreStorePurchaseProccessMethod, CheckPurchase);
    operations.Reads(functions::PostStorePurchaseProccessMethod, ReportPurchase);
    // RevokeLimit acts on call.subjectID, hence the operator-only subject. PurchaseInStore and
    // CountInStoreLimits are not registered here, as they are plain functions for other code to
    // call.
    operations.Writes(functions::RevokeStoreItemLimitationMethod, RevokeLimit,
                      Subject::OperatorOnly);
}

}  // namespace server
