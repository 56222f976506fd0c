#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"

namespace vorn {

/// A reward as configured: items, loot boxes, currencies and experience.
struct RewardObject {
    std::vector<std::string> BundledItems;  ///< Catalog ids.
    std::vector<std::string> Lootboxes;     ///< Catalog ids.
    base::OrderedMap<std::string, std::uint32_t> BundledVirtualCurrencies;
    bool AddExpirience = false;
    int ExpirienceValue = 0;  ///< Counts only with AddExpirience.

    bool IsEmpty() const;
    /// Items, loot boxes and currencies; experience is not a position.
    int GetPositionCount() const;
    /// Both rewards as one. Amounts that would overflow stop at the largest value.
    RewardObject MergeReward(const std::optional<RewardObject>& rewardToMerge) const;

    RECORD_FIELDS(BundledItems, Lootboxes, BundledVirtualCurrencies, AddExpirience, ExpirienceValue)
};

/// Where a reward goes.
NAMED_ENUM(RewardDeliveryType, GRANT_IMMEDIATELY, SEND_TO_INBOX);

/// Whether a reward is granted at once or waits in the inbox under a title and message.
struct RewardDelivery {
    RewardDeliveryType DeliveryType = RewardDeliveryType::GRANT_IMMEDIATELY;
    std::string NotificationTitle;
    std::string NotificationMessage;

    RECORD_FIELDS(DeliveryType, NotificationTitle, NotificationMessage)
};

/// An amount of experience.
struct ExpirienceValue {
    int Value = 0;

    RECORD_FIELDS(Value)
};

}  // namespace vorn
