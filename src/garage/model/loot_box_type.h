#pragma once

#include "base/enum_names.h"

namespace garage {

/// The rarity of a loot box, and the index of its count in the inventory.
NAMED_ENUM(LootBoxType, Common, Uncommon, Rare, Legendary, None);

}  // namespace garage
