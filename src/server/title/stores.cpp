/*
 * Reads what is on sale from stores.csv, store_items.csv and offers.csv and checks it against an
 * already loaded Catalog. Store rows come first, because an item row is attached to a store that
 * must exist by then; offers follow. ReadListing serves both store items and offers, so they share
 * the rules for prices and discounts, while limits belong to store items and running times to
 * offers. Offers live outside the store list and are found through one of two reserved store IDs
 * together with the item.
 */
#include "server/title/stores.h"

#include <climits>

#include "server/title/title_files.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/lists.h"

namespace server {
namespace {

constexpr int kMaxLevel = 1000;

/// Reads a cell such as "5 Week": how many one player may buy in each period.
vorn::StoreLimitationMeta ReadLimit(const base::TableRow& row)
{
    // The period is looked up only once the count has parsed, so words[1] is not touched unless
    // there are exactly two words. A missing count therefore shows as a missing period in the
    // check below.
    const std::vector<std::string> words = base::Split(row.Text("limit"), ' ');
    const auto count = words.size() == 2 ? base::ParseNumber<int>(words[0]) : std::nullopt;
    const auto period = count ? base::EnumFromName<vorn::DatePeriod>(words[1]) : std::nullopt;
    if (!period || *count < 1) row.Fail("limit", "is not a count and a period such as \"5 Day\"");
    return {*period, *count};
}

/// A discount must not promise more than the store's price saves on the catalog's.
void CheckDiscounts(const base::TableRow& row, const services::CatalogEntry& entry,
                    const Listing& listing)
{
    for (const auto& [code, percent] : listing.discounts) {
        const std::uint32_t* price = base::Find(listing.prices, code);
        const std::uint32_t* usual = base::Find(entry.Prices, code);
        // A percentage can be compared only where both the store and the catalog have a price in
        // that currency.
        if (!price || !usual || percent < 1 || percent > 99)
            row.Fail("discounts", code + " needs a price here and in the catalog, and 1 to 99");
        // Multiplied out in 64 bits, so nothing is rounded or overflows. At a usual price of 1000
        // and 20 percent, 800 passes (80000 against 80000) and 801 fails. A price that saves more
        // than promised passes too.
        if (std::int64_t{*price} * 100 > std::int64_t{*usual} * (100 - percent))
            row.Fail("discounts", fmt::format("{} saves less than {}%", code, percent));
    }
}

Listing ReadListing(const Catalog& catalog, const base::TableRow& row)
{
    const std::string itemID = row.Text("item");
    const auto* entry = catalog.Find(vorn::CatalogKeys::ItemsCatalogID, itemID);
    if (!entry) row.Fail("item", itemID + " is not in the item catalog");

    // Name and description fall back to the catalog's when the row leaves them out; prices do not.
    Listing listing{.itemID = itemID,
                    .name = row.GetOr("name", entry->DisplayName),
                    .description = row.GetOr("description", entry->Description),
                    .prices = catalog.ReadAmounts(row, "prices")};
    if (listing.prices.empty()) row.Fail("prices", "needs at least one price");
    for (const auto& [code, price] : listing.prices) {
        // ReadAmounts lets 0 through, since it also serves cells where 0 is harmless, so a price
        // has to be checked here.
        if (price == 0 || price > INT_MAX) row.Fail("prices", code + " must be above 0");
    }
    // The cell has the form of an amount, but its number is a percentage: "20 CR" is 20 percent
    // off the CR price. The clamp keeps the cast in range, and CheckDiscounts then refuses
    // whatever is not 1 to 99.
    for (const auto& [code, percent] : catalog.ReadAmounts(row, "discounts")) {
        listing.discounts[code] = static_cast<int>(std::min<std::uint32_t>(percent, INT_MAX));
    }
    CheckDiscounts(row, *entry, listing);
    return listing;
}

std::optional<base::DateTime> ReadDate(const base::TableRow& row, std::string_view column)
{
    if (!row.Has(column)) return std::nullopt;
    const auto date = base::DateTime::FromIsoText(row.Text(column));
    // Dates of another kind are refused, so that starts and ends can be compared with each other
    // directly.
    if (!date || date->GetKind() != base::DateTime::Kind::Utc)
        row.Fail(column, "is not a UTC date such as 2025-06-06T18:00:00Z");
    return date;
}

// An offer takes its time from one source: a repeating period, or dates, or, when granted, a
// number of hours. The checks below refuse mixtures.
SpecialOffer ReadOffer(const Catalog& catalog, const base::TableRow& row)
{
    SpecialOffer offer{.id = row.Text("id"),
                       .audience = row.Get<OfferAudience>("for"),
                       .listing = ReadListing(catalog, row),
                       .starts = ReadDate(row, "starts"),
                       .ends = ReadDate(row, "ends")};
    if (row.Has("every")) offer.every = row.Get<vorn::DatePeriod>("every");
    // An offer without a period passes, as an empty optional equals no value.
    if (offer.every == vorn::DatePeriod::AllTime) row.Fail("every", "must be a period that ends");
    if (offer.every && (offer.starts || offer.ends))
        row.Fail("every", "and dates cannot both be given");
    // Either date may be missing, which leaves that side open; equal dates would give a run of no
    // length.
    if (offer.starts && offer.ends && *offer.ends <= *offer.starts)
        row.Fail("ends", "must come after starts");

    const bool granted = offer.audience == OfferAudience::granted;
    if (granted && (offer.every || offer.starts || offer.ends))
        row.Fail("for", "granted offers run for their hours from the grant");
    if (!granted && row.Has("hours")) row.Fail("hours", "are only for granted offers");
    // A granted offer without hours gets 0, which means that it does not end.
    if (granted) offer.hours = row.GetOr("hours", 0);
    // The top is 24 * 366 = 8784 hours.
    if (offer.hours < 0 || offer.hours > 24 * 366) row.Fail("hours", "must be 0 to a year");
    return offer;
}

}  // namespace

// Follows from the audience alone, so offers for the same audience share one store ID.
std::string SpecialOffer::StoreID() const
{
    return audience == OfferAudience::everyone ? vorn::StoresContainer::GLOBAL_OFFER_STORE_ID
                                               : vorn::StoresContainer::PROFILE_OFFER_STORE_ID;
}

Stores Stores::Load(const std::filesystem::path& folder, const Catalog& catalog)
{
    Stores stores;
    for (const auto& row : files::Table(folder / "stores.csv")) {
        Store store{.id = row.Text("id"),
                    .name = row.Text("name"),
                    .description = row.Text("description"),
                    .level = row.Has("level") ? row.GetInRange("level", 1, kMaxLevel) : 0,
                    .crewOnly = row.GetOr("crew", false)};
        if (store.id.empty() || stores.Find(store.id)) row.Fail("id", "is empty or used twice");
        // Temporary offers, one for each audience, yield the two reserved IDs. A store with one of
        // them could not be told from the offers.
        if (store.id == SpecialOffer{}.StoreID() ||
            store.id == SpecialOffer{.audience = OfferAudience::granted}.StoreID())
            row.Fail("id", "belongs to the offers");
        stores.stores.push_back(std::move(store));
    }
    for (const auto& row : files::Table(folder / "store_items.csv")) {
        // Points into the vector of stores, which no longer grows once this loop has begun.
        auto* store = vorn::FindBy(stores.stores, &Store::id, row.Text("store"));
        if (!store) row.Fail("store", "is not in stores.csv");
        Listing listing = ReadListing(catalog, row);
        if (vorn::FindBy(store->items, &Listing::itemID, listing.itemID))
            row.Fail("item", "is sold twice in this store");
        if (row.Has("limit")) listing.limit = ReadLimit(row);
        store->items.push_back(std::move(listing));
    }
    for (const auto& row : files::Table(folder / "offers.csv")) {
        SpecialOffer offer = ReadOffer(catalog, row);
        if (offer.id.empty() || vorn::FindBy(stores.offers, &SpecialOffer::id, offer.id))
            row.Fail("id", "is empty or used twice");
        // Purchases name a store and an item, not an offer ID, so that pair must lead to one
        // offer. The same item may still have both a global and a granted offer.
        if (stores.FindOffer(offer.StoreID(), offer.listing.itemID))
            row.Fail("item", "has another offer for the same players");
        stores.offers.push_back(std::move(offer));
    }
    return stores;
}

const Store* Stores::Find(std::string_view storeID) const
{
    return vorn::FindBy(stores, &Store::id, storeID);
}

// Null for the ID of an ordinary store. Dates are not looked at, so an offer that is not running
// is found as well.
const SpecialOffer* Stores::FindOffer(std::string_view storeID, std::string_view itemID) const
{
    for (const SpecialOffer& offer : offers) {
        if (offer.StoreID() == storeID && offer.listing.itemID == itemID) return &offer;
    }
    return nullptr;
}

}  // namespace server
