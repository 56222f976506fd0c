#pragma once

#include "base/ordered_map.h"
#include "base/record.h"
#include "cars/model/types/part_type.h"

namespace cars {

/// The stage of a part that is still stock.
inline constexpr int kNoStage = -1;

/// Which stage of one part is fitted, and up to which the stages are paid for.
struct BoughtParts {
    int equippedStage = kNoStage;
    int stageBought = kNoStage;

    void Equip(int stage, bool bought)
    {
        if (bought) stageBought = stage;
        equippedStage = stage;
    }

    RECORD_FIELDS(equippedStage, stageBought)
};

using BoughtPartMap = base::OrderedMap<PartType, BoughtParts>;

}  // namespace cars
