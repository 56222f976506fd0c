/*
 * Decides how many prizes a loot box holds, draws them, and adds a prize to a profile. Drawing
 * changes no profile, so each drawn prize still has to go through `GrantPrize`.
 */
#include "garage/model/loot_boxes.h"

#include <array>

#include "core/model/drop_prize.h"
#include "core/model/probabilities_items.h"
#include "core/model/profile.h"

namespace garage {

int PrizesInBox(LootBoxType type)
{
    // In the order of `LootBoxType`. `None` lies past the end and gives 0, and so an empty draw.
    constexpr std::array kCounts{1, 1, 2, 3};
    const int rarity = base::Index(type);
    return rarity >= 0 && rarity < std::ssize(kCounts) ? kCounts[rarity] : 0;
}

LootBoxPrizes DrawPrizes(LootBoxType type)
{
    LootBoxPrizes prizes(PrizesInBox(type));
    for (LootBoxDrop::Helper& prize : prizes) {
        prize = core::ProbabilitiesItems::GetLootBoxPrize(LootBoxDrop::Get().GetPrizes(type));
    }
    return prizes;
}

void GrantPrize(core::Profile& profile, const LootBoxDrop::Helper& prize)
{
    // A null count means that the prize is not a counted item and is paid out as currency below.
    if (int* count = profile.ItemCount(prize.dropPrize)) {
        *count += prize.GrantedAmount();
        return;
    }
    const bool coins = prize.dropPrize == core::DropPrize::CoinsPrize;
    (coins ? profile.coinsAmount : profile.braskCoinsAmount) +=
        static_cast<float>(prize.GrantedAmount());
}

}  // namespace garage
