#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "server/title/catalog.h"
#include "vorn/core/records/store/store_config.h"

namespace server {

/// One entry of the item catalog on sale in a store or an offer, at that store's prices.
struct Listing {
    std::string itemID;
    std::string name;  ///< The catalog's, unless the store names it otherwise.
    std::string description;
    base::OrderedMap<std::string, std::uint32_t> prices;  ///< Any one of them buys it.
    base::OrderedMap<std::string, int> discounts;         ///< Percent saved, shown beside a price.
    std::optional<vorn::StoreLimitationMeta> limit;       ///< How many one player may buy.
};

struct Store {
    std::string id;
    std::string name;
    std::string description;
    int level = 0;          ///< What a player must have reached; 0 for no limit.
    bool crewOnly = false;  ///< Open to the members of a clan only.
    std::vector<Listing> items;
};

/// `everyone`: in the global offer store, for all players. `granted`: given to one player.
NAMED_ENUM(OfferAudience, everyone, granted);

/// An offer is bought once in each of its runs.
struct SpecialOffer {
    std::string id;
    OfferAudience audience = OfferAudience::everyone;
    Listing listing;
    std::optional<vorn::DatePeriod> every;  ///< A run for each such period (UTC).
    std::optional<base::DateTime> starts;   ///< Otherwise one run between these.
    std::optional<base::DateTime> ends;
    int hours = 0;  ///< How long a granted one lasts; 0 for ever.

    /// The store that clients name to buy it.
    std::string StoreID() const;
};

/// What the title sells: stores.csv, store_items.csv and offers.csv.
struct Stores {
    std::vector<Store> stores;
    std::vector<SpecialOffer> offers;

    /// Throws base::ContentError for a wrong table, or for an item that the catalog lacks.
    static Stores Load(const std::filesystem::path& folder, const Catalog& catalog);

    const Store* Find(std::string_view storeID) const;
    /// The offer that sells this item in one of the two offer stores.
    const SpecialOffer* FindOffer(std::string_view storeID, std::string_view itemID) const;
};

}  // namespace server
