#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/period.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// How much of a limited item the player may still buy.
struct StoreLimitationInfo {
    DatePeriod LimitPeriod = DatePeriod::Day;
    int MaxQuantity = 0;
    int LeftQuantity = 0;
    std::optional<base::DateTime> ResetLimitDate;  ///< In the device's local time.

    RECORD_FIELDS(LimitPeriod, MaxQuantity, LeftQuantity, ResetLimitDate)
};

/// One item on sale in one store.
struct VornStoreItem : ICustomData<VornStoreItemCustomData> {
    std::string ItemID;
    std::string StoreID;
    std::string DisplayName;
    std::string Description;
    bool HasQuantityLimit = false;
    std::optional<StoreLimitationInfo> Limitation;
    base::OrderedMap<std::string, int> Discounts;         ///< Percent, by currency code.
    base::OrderedMap<std::string, std::uint32_t> Prices;  ///< By currency code.

    bool HasDiscount(const std::string& code) const { return Discounts.contains(code); }
    int GetDiscount(const std::string& code) const
    {
        return HasDiscount(code) ? Discounts.at(code) : 0;
    }

    RECORD_FIELDS(ItemID, StoreID, DisplayName, Description, HasQuantityLimit, Limitation,
                  Discounts, Prices, CustomDataClassName, CustomRawData)
};

/// A store item that is on sale for a time, to everybody or to one player.
struct VornSpecialOffer : VornStoreItem {
    std::string OfferInstanceID;  ///< This run of the offer.
    bool HasTimeLimit = false;
    int Duration = 0;
    std::optional<base::DateTime> OfferEndDate;  ///< UTC.

    DERIVED_RECORD_FIELDS(VornStoreItem, OfferInstanceID, HasTimeLimit, Duration, OfferEndDate)
};

/// A store as listed.
struct VornStoreTitle : ICustomData<VornStoreCustomData> {
    std::string ID;
    std::string DisplayName;
    std::string Description;

    RECORD_FIELDS(ID, DisplayName, Description, CustomDataClassName, CustomRawData)
};

/// A store with what it sells.
struct VornStore : VornStoreTitle {
    std::vector<VornStoreItem> Items;

    DERIVED_RECORD_FIELDS(VornStoreTitle, Items)
};

}  // namespace vorn
