#include "modes/model/rewards/race_rewards_holder.h"

#include <utility>

#include "core/model/race_results.h"

namespace modes {
namespace {

using Holder = RaceRewardsHolder;
using core::RaceRewardsType;

/// Where a row's four amounts go: a win's coins and premium, then a loss's. The derived rows,
/// team bonus and total, have no place.
using Places = std::array<int Holder::*, 4>;
constexpr std::pair<RaceRewardsType, Places> kPlaces[] = {
    {RaceRewardsType::Race,
     {&Holder::firstPlaceCoinsReward, &Holder::firstPlaceBraskCoinsReward,
      &Holder::secondPlaceCoinsReward, &Holder::secondPlaceBraskCoinsReward}},
    {RaceRewardsType::Perfect_Start,
     {&Holder::firstPlacePerfectStartCoinsReward, &Holder::firstPlacePerfectStartBraskCoinsReward,
      &Holder::secondPlacePerfectStartCoinsReward,
      &Holder::secondPlacePerfectStartBraskCoinsReward}},
    {RaceRewardsType::Perfect_Shift,
     {&Holder::firstPlacePerfectShiftCoinsReward, &Holder::firstPlacePerfectShiftBraskCoinsReward,
      &Holder::secondPlacePerfectShiftCoinsReward,
      &Holder::secondPlacePerfectShiftBraskCoinsReward}},
};

}  // namespace

void RaceRewardsHolder::SetValues(const std::array<int, 4>& rewards, core::RaceRewardsType type)
{
    for (const auto& [row, places] : kPlaces) {
        if (row != type) continue;
        for (std::size_t i = 0; i < places.size(); ++i) {
            this->*places[i] = rewards[i];
        }
    }
}

}  // namespace modes
