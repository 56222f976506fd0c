/*
 * Filters an inventory into views by type, flags and trading state. Each call scans again and
 * returns copies in inventory order, so changing a view does not change VornInstances.
 */
#include "vorn/core/records/inventory/results.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace vorn {
namespace {

using Items = std::vector<VornInventoryItem>;

// The test may be a lambda or a pointer to a bool member, since the ranges algorithm calls it
// through std::invoke.
template <class Test>
Items Where(const Items& items, Test test)
{
    Items chosen;
    std::ranges::copy_if(items, std::back_inserter(chosen), test);
    return chosen;
}

}  // namespace

VornGetInventoryResult::VornGetInventoryResult(Items instances, std::string targetID)
    : TargetID(std::move(targetID)), VornInstances(std::move(instances))
{
}

Items VornGetInventoryResult::AllItems() const
{
    return Where(VornInstances, [](const auto& item) {
        return item.Type == ItemType::ITEMS && !item.IsInTrading;
    });
}

Items VornGetInventoryResult::EquippedItems() const
{
    return Where(AllItems(), &VornInventoryItem::Equipped);
}

Items VornGetInventoryResult::NonEquippedItems() const
{
    // An item in trading is missing here and from EquippedItems, because both start from AllItems.
    return Where(AllItems(), std::not_fn(&VornInventoryItem::Equipped));
}

Items VornGetInventoryResult::EquippableItems() const
{
    return Where(AllItems(), &VornInventoryItem::IsEquippable);
}

Items VornGetInventoryResult::TradableItems() const
{
    return Where(AllItems(), &VornInventoryItem::IsTradable);
}

Items VornGetInventoryResult::ConsumableItems() const
{
    return Where(AllItems(), &VornInventoryItem::IsConsumable);
}

Items VornGetInventoryResult::RecipeItems() const
{
    return Where(AllItems(), &VornInventoryItem::IsRecipe);
}

Items VornGetInventoryResult::Lootboxes() const
{
    // Starts from the full list because AllItems drops loot boxes. One that is in trading stays
    // in.
    return Where(VornInstances, [](const auto& item) { return item.Type == ItemType::LOOT_BOXES; });
}

Items VornGetInventoryResult::IsInTradingItems() const
{
    // Takes any type, so a loot box in trading appears here and in Lootboxes.
    return Where(VornInstances, &VornInventoryItem::IsInTrading);
}

}  // namespace vorn
