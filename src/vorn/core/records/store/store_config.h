#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/int_filter.h"
#include "vorn/core/records/common/period.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// The configured limit of one store item.
struct StoreLimitationMeta {
    DatePeriod LimitPeriod = DatePeriod::Day;
    int MaxQuantity = 0;

    RECORD_FIELDS(LimitPeriod, MaxQuantity)
};

/// The configured settings of one item in one store.
struct VornStoreItemMeta : ICustomData<VornStoreItemCustomData> {
    bool Enable = false;
    std::string SlotDisplayName;
    std::string Description;
    bool HasQuantityLimit = false;
    DatePeriod QuanityLimitPeriod = DatePeriod::Day;
    int QuantityLimit = 0;
    base::OrderedMap<std::string, int> Discounts;  ///< Percent, by currency code.
    std::string InstanceID;                        ///< The current run of a special offer.
    bool HasDuration = false;
    int OfferDuration = 0;
    std::optional<base::DateTime> EndDate;

    RECORD_FIELDS(Enable, SlotDisplayName, Description, HasQuantityLimit, QuanityLimitPeriod,
                  QuantityLimit, Discounts, InstanceID, HasDuration, OfferDuration, EndDate,
                  CustomDataClassName, CustomRawData)
};

/// The configured settings of one store, and to whom it is open.
struct VornStoreMeta : ICustomData<VornStoreCustomData> {
    bool Enable = false;
    bool HasClanLimit = false;
    bool HasLevelLimit = false;
    int LevelLimit = 0;
    IntFilter LevelFilter = IntFilter::EQUAL_OR_GREATER;
    bool HasStatisticLimit = false;
    std::string StatisticLimitName;
    int StatisticLimitValue = 0;
    IntFilter StatisticFilter = IntFilter::EQUAL_OR_GREATER;

    RECORD_FIELDS(Enable, HasClanLimit, HasLevelLimit, LevelLimit, LevelFilter, HasStatisticLimit,
                  StatisticLimitName, StatisticLimitValue, StatisticFilter, CustomDataClassName,
                  CustomRawData)
};

namespace StoreUtils {
/// The key of an item in a store: both ids joined, without spaces.
std::string GetStoreItemID(const std::string& storeID, const std::string& itemID);
}  // namespace StoreUtils

/// The backend's store configuration.
struct StoresContainer {
    static constexpr char GLOBAL_OFFER_STORE_ID[] = "VornStoreGlobalOffer";
    static constexpr char PROFILE_OFFER_STORE_ID[] = "VornStoreProfileOffer";

    std::vector<std::string> StoresIDs;
    base::OrderedMap<std::string, StoreLimitationMeta>
        LimitationMeta;  ///< By StoreUtils::GetStoreItemID.

    const std::vector<std::string>& GetStoreIDs() const { return StoresIDs; }
    void AddStoreID(const std::string& id);
    void RemoveID(const std::string& id);

    void AddOrUpdateLimitation(const std::string& storeID, const std::string& itemID,
                               StoreLimitationMeta meta);
    bool ContainLimitationMeta(const std::string& storeID, const std::string& itemID) const;
    const StoreLimitationMeta* GetLimitationMeta(const std::string& storeID,
                                                 const std::string& itemID) const;
    void CheckForRemoveLimitation(const std::string& storeID, const std::string& itemID);

    RECORD_FIELDS(StoresIDs, LimitationMeta)
};

}  // namespace vorn
