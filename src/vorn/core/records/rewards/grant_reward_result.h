#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// What a reward actually granted.
struct GrantRewardResult {
    RewardObject OriginReward;  ///< The reward as configured.
    std::vector<services::ItemInstance> GrantedInstances;
    std::optional<base::OrderedMap<std::string, std::uint32_t>>
        GrantedCurrencies;  ///< When present, even empty, the balances are read again.

    RECORD_FIELDS(OriginReward, GrantedInstances, GrantedCurrencies)
};

}  // namespace vorn
