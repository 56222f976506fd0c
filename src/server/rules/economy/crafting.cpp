/*
 * Builds items from blueprints and raises items through their upgrade levels. Both follow one
 * pattern: find the recipe or next level in the title's data, take its price with Pay, then grant
 * the result or save the new level. The two read operations report through StateOf what the caller
 * has towards that price, without taking anything. The copy being crafted from or upgraded is
 * passed along as `besides`, so it is never used up as its own material.
 */
#include <algorithm>

#include "server/rules/call.h"
#include "server/rules/economy/dependencies.h"
#include "server/rules/economy/grants.h"
#include "server/rules/economy/items.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/crafting/functions.h"

namespace server {
namespace {

using vorn::CatalogKeys::ItemsCatalogID;

/// Held by the catalog item that teaches it: a blueprint.
const vorn::VornItemRecipe& RequireRecipe(const Call& call, const std::string& itemID)
{
    const auto recipe = call.title.recipes.GetRecipe(itemID);
    Require(recipe != nullptr, ErrorCode::RECIPE_NOT_FOUND);
    return *recipe;
}

// The ID is that of the catalog item, and the caller need not own the blueprint to ask.
vorn::FunctionGetRecipeDepencencyState GetRecipeState(const Call& call,
                                                      const vorn::FunctionIDRequest& request)
{
    const vorn::VornItemRecipe& recipe = RequireRecipe(call, request.ID);
    return {recipe.ItemIdToGraft, StateOf(call, recipe)};
}

/// A blueprint is good for one build for each of its uses.
vorn::FunctionCraftFromRecipeResult CraftFrom(const Call& call, const store::Item& blueprint)
{
    // Recipes are looked up by item ID alone, so an item of another catalog with the same ID must
    // be stopped here.
    Require(blueprint.catalogID == ItemsCatalogID, ErrorCode::RECIPE_NOT_FOUND);
    const vorn::VornItemRecipe& recipe = RequireRecipe(call, blueprint.itemID);
    Spent spent;
    // Takes the blueprint's use apart from the materials. With 3 uses it keeps 2, and Pay then
    // passes over it even if the recipe asks for that same item.
    SpendOne(call, blueprint, spent);
    const Spent paid = Pay(call, recipe, blueprint.id);
    spent.removedIDs.insert(spent.removedIDs.end(), paid.removedIDs.begin(), paid.removedIDs.end());
    // No entry is overwritten here: Pay skipped the blueprint, the only copy that can be in the
    // map already.
    for (const auto& [id, uses] : paid.usesTaken) {
        spent.usesTaken[id] = uses;
    }

    Grant grant(call, call.caller.id);
    grant.AddItems({recipe.ItemIdToGraft});
    // One item ID was granted, and the reply shows the first instance that came of it.
    return {grant.Instances().front(), spent.removedIDs, paid.currencies, spent.usesTaken};
}

// Here the ID names one copy that the caller holds; in CraftFromAnyCopy it names the catalog item.
vorn::FunctionCraftFromRecipeResult CraftFromCopy(const Call& call,
                                                  const vorn::FunctionIDRequest& request)
{
    return CraftFrom(call, RequireUsableItem(call, call.caller.id, request.ID));
}

/// Without naming a copy: the one of the caller's blueprints that would expire first is used.
vorn::FunctionCraftFromRecipeResult CraftFromAnyCopy(const Call& call,
                                                     const vorn::FunctionIDRequest& request)
{
    // Asked first, so that an ID without a recipe gets RECIPE_NOT_FOUND and not the advice to get
    // a blueprint.
    RequireRecipe(call, request.ID);
    const auto blueprints = FreeCopies(call, request.ID);
    // Equipped copies and those on offer are not in the list, so a player with only such copies is
    // refused as well.
    Require(!blueprints.empty(), ErrorCode::ITEM_INSTANCE_NOT_FOUND,
            "You need the blueprint for this");
    return CraftFrom(call, blueprints.front());
}

// An item together with its place in its list of levels. RequireUpgradable makes it and ensures
// that the list is not empty and that the index lies within it.
struct Upgradable {
    store::Item item;
    const vorn::UpgradeList& levels;
    int index = 0;  ///< The level that it is at.

    // With three levels, index 2 is the last and index 1 still has a next one.
    bool IsMax() const { return index + 1 >= std::ssize(levels); }
    // Call it only when IsMax is false; past the last level, at() throws.
    const vorn::VornItemUpgradeState& Next() const { return levels.at(index + 1); }
};

Upgradable RequireUpgradable(const Call& call, store::Item item)
{
    // An item of another catalog is treated like one without levels, and both are refused below.
    const auto levels =
        item.catalogID == ItemsCatalogID ? call.title.upgrades.GetUpdgrades(item.itemID) : nullptr;
    Require(levels && !levels->empty(), ErrorCode::ITEM_NOT_UPGRADABLE);
    const ItemData data = DataOf(item);
    const std::string* stored = base::Find(data, vorn::ItemDataKeys::UpgradeIndexKey);
    // An item that was never upgraded has no stored level and starts at 0, as does one whose text
    // is not a number.
    const int index = base::ParseNumber<int>(stored ? *stored : "0").value_or(0);
    // Keeps the index usable when the stored level does not fit the list: with three levels, 7
    // becomes 2 and -1 becomes 0.
    return {std::move(item), *levels, std::clamp(index, 0, static_cast<int>(levels->size()) - 1)};
}

vorn::FunctionGetNextUpgradeStateResult GetNextUpgrade(const Call& call,
                                                       const vorn::FunctionIDRequest& request)
{
    const Upgradable upgradable =
        RequireUpgradable(call, RequireOwnedItem(call, call.caller.id, request.ID));
    const store::Item& item = upgradable.item;
    vorn::FunctionGetNextUpgradeStateResult result{.ProfileID = call.caller.id,
                                                   .ItemID = item.itemID,
                                                   .InventoryItemID = item.id,
                                                   .IsMax = upgradable.IsMax(),
                                                   .NextUpgradeIndex = upgradable.index,
                                                   .CurrentUpgradeIndex = upgradable.index};
    // At the last level the reply ends here, with the next index equal to the current one and no
    // next state.
    if (upgradable.IsMax()) return result;
    result.NextUpgradeIndex = upgradable.index + 1;
    result.NextUpgradeState = upgradable.Next();
    result.DependencyState = StateOf(call, upgradable.Next(), item.id);
    return result;
}

vorn::FunctionUpgradeItemResult Upgrade(const Call& call, const vorn::FunctionIDRequest& request)
{
    // Needs a usable item, where GetNextUpgrade is content with an owned one.
    Upgradable upgradable =
        RequireUpgradable(call, RequireUsableItem(call, call.caller.id, request.ID));
    // Has to come before Next(), which has no level to return at the maximum.
    Require(!upgradable.IsMax(), ErrorCode::MAX_UPGRADE_REACHED);
    store::Item& item = upgradable.item;
    // The price is that of the level to be reached: an item at index 0 pays for levels[1] and is
    // then stored with "1". Pay leaves this item alone, so the copy in hand can still be saved
    // afterwards.
    const Spent paid = Pay(call, upgradable.Next(), item.id);
    const int level = upgradable.index + 1;
    // Changes only the copy in memory; SaveItem makes it last, and the reply is built from it
    // afterwards so that it shows the new level.
    SetData(item, vorn::ItemDataKeys::UpgradeIndexKey, std::to_string(level));
    store::SaveItem(call.sql, item);
    return {call.caller.id,  level,           ToInstance(call, item),
            paid.removedIDs, paid.currencies, paid.usesTaken};
}

}  // namespace

void AddCraftingOperations(Operations& operations)
{
    operations.Reads(functions::GetRecipeDependencyStateMethod, GetRecipeState);
    operations.Writes(functions::CraftItemFromRecipeMethod, CraftFromCopy);
    operations.Writes(functions::CraftItemWithoutRecipeMethod, CraftFromAnyCopy);
    operations.Reads(functions::GetItemNextUpgradeStateMethod, GetNextUpgrade);
    operations.Writes(functions::UpgradeItemWithNextStateMethod, Upgrade);
}

}  // namespace server
