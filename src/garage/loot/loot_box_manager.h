#pragma once

#include "core/abstract_singleton.h"
#include "garage/model/loot_boxes.h"

namespace garage {

/// Opens loot boxes and pays out what was in them. Between the two, the prizes are the caller's.
class LootBoxManager : public core::AbstractSingleton<LootBoxManager> {
public:
    const LootBoxDrop::Tiers& GetLootBoxDropPrizes(LootBoxType type) const;
    int GetNumberOfPrizes(LootBoxType type) const { return PrizesInBox(type); }

    /// Draws the prizes. It is for the caller to take the box out of the inventory.
    LootBoxPrizes OpenLootBox(LootBoxType type);
    /// Grants the prizes and saves them. An ad break may follow.
    void Claim(const LootBoxPrizes& prizes);
};

}  // namespace garage
