#pragma once

#include <vector>

#include "garage/model/loot_box_drop.h"

namespace core {
struct Profile;
}

namespace garage {

using LootBoxPrizes = std::vector<LootBoxDrop::Helper>;

/// 0 for what is no box.
int PrizesInBox(LootBoxType type);
/// Each prize is drawn by itself, so one may come twice.
LootBoxPrizes DrawPrizes(LootBoxType type);
void GrantPrize(core::Profile& profile, const LootBoxDrop::Helper& prize);

}  // namespace garage
