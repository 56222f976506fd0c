#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/rewards/reward.h"

namespace server {

struct Currency {
    std::string code;
    int starting = 0;         ///< What a new account holds.
    int rechargeMax = 0;      ///< An account's balance refills up to this.
    int rechargeSeconds = 0;  ///< For one unit; 0 for a currency that does not refill.

    RECORD_FIELDS(code, starting, rechargeMax, rechargeSeconds)
};

/// One outcome of a drop table.
struct Drop {
    std::string itemID;
    int weight = 1;  ///< Relative chance.
};

/// Everything that can be owned: the currencies, the entries of all catalogs and the drop tables.
struct Catalog {
    std::vector<Currency> currencies;
    std::vector<services::CatalogEntry> entries;
    std::map<std::string, std::vector<Drop>> dropTables;

    /// Throws base::ContentError for a wrong table, also for a name that nothing answers to.
    static Catalog Load(const std::filesystem::path& folder);

    const Currency* FindCurrency(std::string_view code) const;
    const services::CatalogEntry* Find(std::string_view catalogID, std::string_view itemID) const;
    services::CatalogListing Listing(std::string_view catalogID) const;
    /// An item or currency that the reward names and the catalog lacks, if there is one.
    std::optional<std::string> UnknownName(const vorn::RewardObject& reward) const;
    /// Reads a cell such as "500 CR|5 GM" of known currencies; an empty one is no amount.
    base::OrderedMap<std::string, std::uint32_t> ReadAmounts(const base::TableRow& row,
                                                             std::string_view column) const;
};

}  // namespace server
