#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"

namespace services {

/// How a catalog entry is used up.
struct ConsumableInfo {
    std::optional<int> UsageCount;
    std::optional<int> UsagePeriod;  ///< Seconds.

    RECORD_FIELDS(UsageCount, UsagePeriod)
};

/// What a bundle holds.
struct BundleContents {
    std::vector<std::string> ItemIDs;
    base::OrderedMap<std::string, std::uint32_t> Currencies;

    RECORD_FIELDS(ItemIDs, Currencies)
};

/// What opening a container gives.
struct ContainerContents {
    std::vector<std::string> DropTableIDs;
    std::vector<std::string> ItemIDs;
    base::OrderedMap<std::string, std::uint32_t> Currencies;

    RECORD_FIELDS(DropTableIDs, ItemIDs, Currencies)
};

/// One thing that can be owned or bought.
struct CatalogEntry {
    std::string ItemID;
    std::string CatalogID;
    std::string DisplayName;
    std::string Description;
    std::string ItemClass;
    std::string ImageURL;
    std::vector<std::string> Tags;
    base::OrderedMap<std::string, std::uint32_t> Prices;  ///< By currency code.
    std::string CustomData;
    bool IsStackable = false;
    bool IsTradable = false;
    std::optional<ConsumableInfo> Consumable;
    std::optional<BundleContents> Bundle;
    std::optional<ContainerContents> Container;

    RECORD_FIELDS(ItemID, CatalogID, DisplayName, Description, ItemClass, ImageURL, Tags, Prices,
                  CustomData, IsStackable, IsTradable, Consumable, Bundle, Container)
};

/// Entries of one catalog.
struct CatalogListing {
    std::vector<CatalogEntry> Entries;

    RECORD_FIELDS(Entries)
};

/// One owned copy of a catalog entry.
struct ItemInstance {
    std::string InstanceID;
    std::string ItemID;
    std::string CatalogID;
    std::string DisplayName;
    std::string ItemClass;
    std::optional<base::DateTime> Expiration;
    std::optional<base::DateTime> PurchaseDate;
    std::optional<int> RemainingUses;
    int UnitPrice = 0;
    std::string UnitCurrency;
    base::OrderedMap<std::string, std::string> Data;

    RECORD_FIELDS(InstanceID, ItemID, CatalogID, DisplayName, ItemClass, Expiration, PurchaseDate,
                  RemainingUses, UnitPrice, UnitCurrency, Data)
};

/// Buys one entry with in-game currency, if it costs what the caller believes.
struct PurchaseRequest {
    std::string CatalogID;
    std::string ItemID;
    std::string StoreID;  ///< Empty for the catalog's own price.
    std::string CurrencyCode;
    int Price = 0;

    RECORD_FIELDS(CatalogID, ItemID, StoreID, CurrencyCode, Price)
};

/// What a purchase put into the inventory.
struct PurchaseReply {
    std::vector<ItemInstance> Instances;

    RECORD_FIELDS(Instances)
};

}  // namespace services
