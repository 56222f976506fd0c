/*
 * Builds the drop tables of the four loot boxes from two data tables, one listing the tiers of
 * each box and the other the prizes of each tier. `ReadDrops` joins them on the first call of
 * `Get`, and the result is kept from then on. `GetPrizes` then picks the table for a box.
 */
#include "garage/model/loot_box_drop.h"

#include <algorithm>

#include "base/table.h"

namespace garage {
namespace {

constexpr std::string_view kTiersTable = "data/garage/loot_box_tiers.csv";
constexpr std::string_view kPrizesTable = "data/garage/loot_box_prizes.csv";

std::vector<LootBoxDrop::Helper> ReadPrizes(const base::Table& table, LootBoxType tier)
{
    std::vector<LootBoxDrop::Helper> prizes;
    for (const base::TableRow& row : table) {
        if (row.Get<LootBoxType>("tier") != tier) continue;
        const auto kind = row.Get<core::DropPrize>("prize");
        // Not limited to a range here; `GrantedAmount` raises 0 or a negative amount to 1.
        const int amount = row.Get<int>("amount");
        prizes.push_back({.dropPrize = kind,
                          .icon = fmt::format("Prizes/{}", kind),
                          .chance = row.GetInRange<float>("chance", 0, 100),
                          .withAmount = amount > 1,
                          .amount = amount});
    }
    return prizes;
}

LootBoxDrop ReadDrops()
{
    const base::Table tiers = base::LoadTable(kTiersTable);
    const base::Table prizes = base::LoadTable(kPrizesTable);
    const auto tableOf = [&](LootBoxType box) {
        LootBoxDrop::Tiers table;
        for (const base::TableRow& row : tiers) {
            if (row.Get<LootBoxType>("box") != box) continue;
            const auto tier = row.Get<LootBoxType>("tier");
            // Prizes are matched by tier alone, so a tier that occurs in several boxes holds the
            // same prizes in each.
            table.push_back(
                {tier, row.GetInRange<float>("percentage", 0, 100), ReadPrizes(prizes, tier)});
            // Checked after the push, when `back()` is the entry made from this row.
            if (table.back().prizes.empty()) row.Fail("tier", "has no prizes");
        }
        return table;
    };
    using enum LootBoxType;
    // The order must follow the members of `LootBoxDrop`, since they are filled by position.
    return {tableOf(Common), tableOf(Uncommon), tableOf(Rare), tableOf(Legendary)};
}

}  // namespace

int LootBoxDrop::Helper::GrantedAmount() const
{
    return std::max(amount, 1);
}

const LootBoxDrop& LootBoxDrop::Get()
{
    static const LootBoxDrop drops = ReadDrops();
    return drops;
}

const LootBoxDrop::Tiers& LootBoxDrop::GetPrizes(LootBoxType type) const
{
    switch (type) {
        case LootBoxType::Uncommon:
            return uncommonLotBoxPrizes;
        case LootBoxType::Rare:
            return rareLotBoxPrizes;
        case LootBoxType::Legendary:
            return legendaryLotBoxPrizes;
        // Takes `Common` and also `None`, so the caller gets a valid reference for either.
        default:
            return commonLotBoxPrizes;
    }
}

}  // namespace garage
