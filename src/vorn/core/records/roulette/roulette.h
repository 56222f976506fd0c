#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/actions/profile_events.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// One field of the roulette.
struct RoulettePosition {
    std::string ID;
    std::string DisplayName;
    int Weight = 0;  ///< Relative chance.
    std::optional<RewardObject> Reward;
    std::optional<ProfileEventContainer> Events;

    RECORD_FIELDS(ID, DisplayName, Weight, Reward, Events)
};

/// The fields of the roulette.
struct RouletteTable {
    std::vector<RoulettePosition> Positions;

    RECORD_FIELDS(Positions)
};

}  // namespace vorn
