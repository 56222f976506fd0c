/*
 * Applies the rules of the player's profile: popups shown once, experience and ranks, money, and
 * counted items. AdXp moves the rank, and GetRankData packs the state from which RankData works
 * out the progress bar. BlueprintSlot is the shared key to the blueprint counts, which ItemCount,
 * GetNumberOfBlueprints and ReduceNumberOfBlueprints all use.
 */
#include "core/model/profile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/random.h"
#include "core/model/currency.h"
#include "core/model/drop_prize.h"
#include "core/model/fuel_type.h"

namespace core {
namespace {

/// In single precision, which the stored experience of existing players was counted against.
double XpNeededAt(int rank)
{
    // Ranks count from 0, hence the plus one: rank 0 needs 20, rank 1 needs 52 (20 * 2^1.4 is
    // about 52.8) and rank 9 needs 502.
    return std::floor(20 * std::pow(static_cast<float>(rank + 1), 1.4f));
}

std::optional<std::size_t> BlueprintSlot(DropPrize kind)
{
    // The order must match the slots of Inventory::blueprints, since the position found here is
    // used as the index.
    constexpr std::array kKinds = {DropPrize::CommonBlueprints, DropPrize::UncommonBlueprints,
                                   DropPrize::RareBlueprints, DropPrize::LegendaryBlueprints};
    const auto found = std::ranges::find(kKinds, kind);
    if (found == kKinds.end()) return std::nullopt;
    return found - kKinds.begin();
}

}  // namespace

bool FirstTime::WasShown(ViewNameType popup) const
{
    return std::ranges::find(firstTimePopups, popup) != firstTimePopups.end();
}

// True just the first time, so one call both asks and records.
bool FirstTime::MarkShown(ViewNameType popup)
{
    if (WasShown(popup)) return false;
    firstTimePopups.push_back(popup);
    return true;
}

float RankData::Progress() const
{
    // The cap matters because AdXp can leave more experience than the next rank needs. The last
    // rank shows a full bar.
    return rank < Profile::kLastRank ? static_cast<float>(std::min(currentXp / neededXp, 1.0)) : 1;
}

Profile Profile::Fresh()
{
    return {.playerName = fmt::format("Racer#{}", base::RandomInt(1000, 10'000))};
}

void Profile::AdXp(int xp)
{
    if (rank >= kLastRank) return;
    currentXp += xp;
    const double needed = XpNeededAt(rank);
    if (currentXp < needed) return;
    // One call gains one rank at most, and the surplus is kept: at rank 0 with 15, adding 30 gives
    // 45, of which 20 are spent and 25 stay for rank 1.
    currentXp -= static_cast<int>(needed);
    ++rank;
    // Called after the state is updated, with the rank counted from 1: going from 0 to 1 reports
    // 2.
    rankGained(rank + 1);
}

RankData Profile::GetRankData() const
{
    return {rank, currentXp, rank <= kLastRank ? XpNeededAt(rank) : 0};
}

float& Profile::Balance(BuyType currency)
{
    // Returns the stored amount itself, so the caller can change it. Any value other than Coins
    // selects the Brask coins.
    return currency == BuyType::Coins ? coinsAmount : braskCoinsAmount;
}

int* Profile::ItemCount(DropPrize kind)
{
    if (const auto slot = BlueprintSlot(kind)) return &inventory.blueprints[*slot];
    const std::pair<DropPrize, int*> counts[] = {
        {DropPrize::WOFTrickets, &inventory.WOFTickets},
        {DropPrize::GasTicketsNormal, &inventory.GasTickets(FuellType::Normal)},
        {DropPrize::GasTicketsPremium, &inventory.GasTickets(FuellType::Premium)},
        {DropPrize::GasTicketsRace, &inventory.GasTickets(FuellType::Race)},
        {DropPrize::ChampionshipTickets, &inventory.ticketsTournament},
        {DropPrize::CarDiscount, &inventory.carDiscount},
        {DropPrize::Engines, &inventory.engineTickets},
        {DropPrize::DynoTickets, &inventory.dynoTickets},
        {DropPrize::RepairCarTickets, &inventory.repairCarTickets},
        {DropPrize::PerfectLaunch, &perfectLaunch},
    };
    for (const auto& [prize, count] : counts) {
        if (prize == kind) return count;
    }
    // Kinds without a count, such as CoinsPrize, end here, so callers must test for null.
    return nullptr;
}

int Profile::GetNumberOfBlueprints(DropPrize kind) const
{
    const auto slot = BlueprintSlot(kind);
    return slot ? inventory.blueprints[*slot] : 0;
}

void Profile::ReduceNumberOfBlueprints(DropPrize kind, int number)
{
    // The stock must cover `number`; a kind that is no blueprint changes nothing.
    if (const auto slot = BlueprintSlot(kind)) inventory.blueprints[*slot] -= number;
}

}  // namespace core
