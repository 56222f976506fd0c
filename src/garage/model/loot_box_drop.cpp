#include "garage/model/loot_box_drop.h"

namespace garage {

const LootBoxDrop::Tiers& LootBoxDrop::GetPrizes(LootBoxType type) const
{
    switch (type) {
        case LootBoxType::Uncommon:
            return uncommonLotBoxPrizes;
        case LootBoxType::Rare:
            return rareLotBoxPrizes;
        case LootBoxType::Legendary:
            return legendaryLotBoxPrizes;
        default:
            return commonLotBoxPrizes;
    }
}

}  // namespace garage
