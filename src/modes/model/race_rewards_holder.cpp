/*
 * Spreads four rewards over the fields of one reward type and leaves the fields of the other types
 * as they were.
 */
#include "modes/model/race_rewards_holder.h"

#include <tuple>

namespace modes {

void RaceRewardsHolder::SetValues(const std::array<int, 4>& rewards, core::RaceRewardsType type)
{
    // The order is first place's coins and Brask coins, then second place's: {100, 5, 50, 2} gives
    // the winner 100 and 5.
    const std::tuple row(rewards[0], rewards[1], rewards[2], rewards[3]);
    if (type == core::RaceRewardsType::Race) {
        std::tie(firstPlaceCoinsReward, firstPlaceBraskCoinsReward, secondPlaceCoinsReward,
                 secondPlaceBraskCoinsReward) = row;
    } else if (type == core::RaceRewardsType::Perfect_Start) {
        std::tie(firstPlacePerfectStartCoinsReward, firstPlacePerfectStartBraskCoinsReward,
                 secondPlacePerfectStartCoinsReward, secondPlacePerfectStartBraskCoinsReward) = row;
    } else if (type == core::RaceRewardsType::Perfect_Shift) {
        std::tie(firstPlacePerfectShiftCoinsReward, firstPlacePerfectShiftBraskCoinsReward,
                 secondPlacePerfectShiftCoinsReward, secondPlacePerfectShiftBraskCoinsReward) = row;
    }
}

}  // namespace modes
