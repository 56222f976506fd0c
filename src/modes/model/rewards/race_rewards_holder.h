#pragma once

#include <array>
#include <cstdint>

#include "garage/model/loot_box_type.h"

namespace core {
enum class RaceRewardsType : std::int32_t;
}  // namespace core

namespace modes {

/// What one race pays, decided before it starts. First place is a win, second a loss.
struct RaceRewardsHolder {
    int firstPlaceCoinsReward = 0;
    int secondPlaceCoinsReward = 0;
    int firstPlaceBraskCoinsReward = 0;
    int secondPlaceBraskCoinsReward = 0;
    int firstPlacePerfectShiftCoinsReward = 0;
    int secondPlacePerfectShiftCoinsReward = 0;
    int firstPlacePerfectShiftBraskCoinsReward = 0;
    int secondPlacePerfectShiftBraskCoinsReward = 0;
    int firstPlacePerfectStartCoinsReward = 0;
    int secondPlacePerfectStartCoinsReward = 0;
    int firstPlacePerfectStartBraskCoinsReward = 0;
    int secondPlacePerfectStartBraskCoinsReward = 0;
    garage::LootBoxType rewardLootBox = garage::LootBoxType::None;

    /// Fills one row: a win's coins and premium, then a loss's. The derived rows are ignored.
    void SetValues(const std::array<int, 4>& rewards, core::RaceRewardsType type);
    void SetLootBox(garage::LootBoxType lootBoxType) { rewardLootBox = lootBoxType; }
};

}  // namespace modes
