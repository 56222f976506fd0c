/*
 * Picks entries by weight: a roll is compared with one share after another, and each share that
 * does not cover it is taken off. PickIndex serves both number types, and GetLootBoxPrize uses
 * RollAmong twice, for the tier and for the prize.
 */
#include "core/model/probabilities_items.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/random.h"

namespace core {
namespace {

using garage::LootBoxDrop;

template <typename Weight>
int PickIndex(std::span<const Weight> weights, bool unit)
{
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the weights in place, so the result is a position in the caller's
    // list; equal weights keep their order.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return weights[i]; });

    int roll = base::RandomInt(1, unit ? 11 : 101);
    for (const std::size_t index : order) {
        // With weights 20, 50, 30 and a roll of 75, the 50 fails and leaves 25, which the 30
        // covers: index 2.
        if (weights[index] >= static_cast<Weight>(roll)) {
            return static_cast<int>(index);
        }
        roll -= static_cast<int>(weights[index]);
    }
    return 0;
}

/// The entry whose share covers a roll from 0 to 100, if any does.
template <typename Entry>
const Entry* RollAmong(std::span<const Entry> entries, float Entry::*share)
{
    float roll = base::RandomFloat(0, 100);
    for (const Entry& entry : entries) {
        // Entries are tried in table order. If the shares add up to less than the roll, the result
        // is null and the caller chooses the fallback.
        if (entry.*share >= roll) {
            return &entry;
        }
        roll -= entry.*share;
    }
    return nullptr;
}

}  // namespace

int ProbabilitiesItems::GetIntegerItems(std::span<const int> itemsPercentage, bool unit)
{
    return PickIndex(itemsPercentage, unit);
}

int ProbabilitiesItems::GetFloatItems(std::span<const float> itemsPercentage, bool unit)
{
    return PickIndex(itemsPercentage, unit);
}

const LootBoxDrop::Helper& ProbabilitiesItems::GetLootBoxPrize(
    std::span<const LootBoxDrop::DropPercentage> prizes)
{
    const auto* tier = RollAmong(prizes, &LootBoxDrop::DropPercentage::percentage);
    if (!tier) {
        return prizes.front().prizes.front();
    }
    const auto* prize = RollAmong(std::span(tier->prizes), &LootBoxDrop::Helper::chance);
    // The result refers into the caller's table, which must outlive it.
    return prize ? *prize : base::RandomElement(tier->prizes);
}

}  // namespace core
