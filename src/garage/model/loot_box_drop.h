#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "core/model/drop_prize.h"
#include "garage/model/loot_box_type.h"

namespace garage {

/// What each rarity of loot box can hold.
struct LootBoxDrop {
    /// One prize of a tier.
    struct Helper {
        core::DropPrize dropPrize{};
        std::string icon;  ///< Resource path of its picture.
        float chance = 0;  ///< Share within the tier (%).
        bool withAmount = false;
        int amount = 0;  ///< Anything below 2 grants 1.

        int GrantedAmount() const;

        RECORD_FIELDS(dropPrize, icon, chance, withAmount, amount)
    };

    /// One tier of a drop table.
    struct DropPercentage {
        LootBoxType lootBoxType{};
        float percentage = 0;  ///< Share of the table (%).
        std::vector<Helper> prizes;

        RECORD_FIELDS(lootBoxType, percentage, prizes)
    };

    using Tiers = std::vector<DropPercentage>;

    Tiers commonLotBoxPrizes;
    Tiers uncommonLotBoxPrizes;
    Tiers rareLotBoxPrizes;
    Tiers legendaryLotBoxPrizes;

    static const LootBoxDrop& Get();

    /// Any value without a table of its own gives the common one.
    const Tiers& GetPrizes(LootBoxType type) const;

    RECORD_FIELDS(commonLotBoxPrizes, uncommonLotBoxPrizes, rareLotBoxPrizes, legendaryLotBoxPrizes)
};

}  // namespace garage
