/*
 * Answers what a recipe or an upgrade needs, and carries out crafts and upgrades through the
 * backend for the signed-in profile. State questions go either to the server, whose reply is
 * repackaged, or to the item, inventory and currency caches, where CalculateDependencyFromCache
 * does the counting. Crafts and upgrades remember who asked: the caches are updated and the event
 * is raised only if that profile is still the own one when the reply arrives, while the caller
 * gets the result either way. The order is caches, caller, event.
 */
#include "vorn/economy/crafting/crafting_module.h"

#include <climits>

#include "vorn/core/inventory_conversion.h"
#include "vorn/economy/crafting/fab_crafting.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

// Narrows a 64-bit count with a ceiling instead of a wrap: with a 32-bit int, 3,000,000,000
// becomes 2,147,483,647.
int Capped(std::int64_t count)
{
    return static_cast<int>(std::min<std::int64_t>(count, INT_MAX));
}

}  // namespace

void VornCraftingModule::Init()
{
    fabCrafting = &FabExecuter::Get<FabCrafting>();
    profile = &Get<VornProfileModule>();
    items = &Get<VornItemsModule>();
    inventory = &Get<VornInventoryModule>();
    currency = &Get<VornCurrencyModule>();
}

// Each needed item and currency gets an entry, held or not, so an item that is missing shows as 0
// present. Nothing is compared here: a need of 3 against 1 present is reported as just these two
// numbers.
CraftStateContainer VornCraftingModule::CalculateDependencyFromCache(
    const VornItemDependency* dependency) const
{
    CraftStateContainer state;
    if (!dependency) return state;

    // This is a copy, so the erasing below leaves the cached inventory as it was.
    auto free = inventory->GetInventoryFromCache(nullptr).VornInstances;
    std::erase_if(free, [](const VornInventoryItem& item) {
        return item.Type != ItemType::ITEMS || item.IsInTrading || item.Equipped;
    });
    for (const auto& [itemID, needed] : dependency->ItemsDependencies) {
        const auto first = std::ranges::find(free, itemID, &VornInventoryItem::ItemID);
        // The first free copy decides for all copies of the id. Copies with counts 5, none and 2
        // give 5 + 1 + 2 = 8 if it is consumable, and 3 if it is not. Without a free copy `first`
        // is the end and must not be read, hence the test in front.
        const bool byUses = first != free.end() && first->IsConsumable;
        // Summed in 64 bits, so that large stacks can add up past the range of int before Capped
        // cuts the total.
        std::int64_t present = 0;
        for (const VornInventoryItem& item : free) {
            if (item.ItemID == itemID) present += byUses ? item.Count.value_or(1) : 1;
        }
        state.ItemsState[itemID] = {itemID, Capped(needed), Capped(present),
                                    ItemDependencyType::ITEM};
    }
    // A code that the cache lacks needs no test here, because GetFromCache then answers with a
    // default record.
    for (const auto& [code, needed] : dependency->CurrencyDependecies) {
        state.CurrenciesState[code] = {code, Capped(needed), currency->GetFromCache(code).Value,
                                       ItemDependencyType::CURRENCY};
    }
    return state;
}

void VornCraftingModule::GetRecipeDependencyState(
    const std::string& itemID, Completion<VornGetRecipeDependencyStateResult> done)
{
    // This handler touches no member, so it is passed on without `this`, unlike the ones that
    // change the caches.
    const auto onReply = [done](const FunctionGetRecipeDepencencyState& reply) {
        Succeed(done,
                {.ItemIDToCraft = reply.ItemIDToCraft, .DependencyState = reply.DependencyState});
    };
    fabCrafting->GetRecipeDependencyState(profile->ProfileID(), itemID, onReply, FailWith(done));
}

void VornCraftingModule::GetRecipeDependencyStateFromCache(
    const std::string& itemID, Completion<VornGetRecipeDependencyStateResult> done)
{
    // `entry` has to stay in scope, since `item` points to the object it holds. The cast gives
    // null for a null entry as well as for another item class, so both end in the same error as an
    // item without a recipe.
    const auto entry = items->GetFromCache(itemID);
    const auto* item = dynamic_cast<const VornItem*>(entry.get());
    if (!item || !item->IsRecipe || !item->RecipeData)
        return FailWith(done)(VornError::RecipeNotFoundError());
    Succeed(done, {.ItemIDToCraft = item->RecipeData->ItemIdToGraft,
                   .DependencyState = CalculateDependencyFromCache(item->RecipeData.get())});
}

void VornCraftingModule::CraftItemFromRecipe(const std::string& recipeInventoryID,
                                             Completion<VornCraftResult> done)
{
    fabCrafting->CraftItemFromRecipe(profile->ProfileID(), recipeInventoryID, ReportCraft(done),
                                     FailWith(done));
}

void VornCraftingModule::CraftItemFromRecipeTemplate(const std::string& recipeID,
                                                     Completion<VornCraftResult> done)
{
    fabCrafting->CraftItemWithoutRecipe(profile->ProfileID(), recipeID, ReportCraft(done),
                                        FailWith(done));
}

// Serves both ways of crafting. The profile id is taken when the request is sent, so a reply that
// arrives after an account change is tested against the player who asked.
Completion<FunctionCraftFromRecipeResult> VornCraftingModule::ReportCraft(
    Completion<VornCraftResult> done)
{
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionCraftFromRecipeResult& reply) {
        // Asked once, before `done` runs, so the cache update and the event follow the same
        // answer.
        const bool isOwn = profile->IsOwn(asker);
        const VornInventoryItem crafted = BackendUtils::ToVornInventoryItem(reply.CraftedInstance);
        if (isOwn) {
            ApplySpending(reply.SpendedCurrencies, reply.SpendedInstanesIDs, reply.ConsumedItems,
                          crafted);
        }
        Succeed(done, {.CraftedItemInstance = crafted,
                       .SpendedInstancesIDs = reply.SpendedInstanesIDs,
                       .SpendedCurrencies = reply.SpendedCurrencies,
                       .ConsumedItems = reply.ConsumedItems});
        if (isOwn) OnItemCrafted(BackendUtils::ToVornInventoryItem(reply.CraftedInstance));
    };
    return {this, onReply};
}

void VornCraftingModule::ApplySpending(
    const base::OrderedMap<std::string, std::uint32_t>& currencies,
    const std::vector<std::string>& removedIDs,
    const base::OrderedMap<std::string, std::uint32_t>& usesTaken, const VornInventoryItem& made)
{
    // Only the codes count: ChangeRequest fetches the balances anew instead of subtracting these
    // amounts, so they may still be the old ones when `done` runs. It would fetch for an empty map
    // too, hence the test.
    if (!currencies.empty()) currency->ChangeRequest(currencies);
    inventory->RevokeRequest(removedIDs);
    inventory->ConsumeSpendRequest(usesTaken);
    inventory->UpdateRequest(made);
}

void VornCraftingModule::GetItemNextUpgradeState(const std::string& itemInstanceID,
                                                 Completion<VornGetNextUpgradeStateResult> done)
{
    const auto onReply = [done](const FunctionGetNextUpgradeStateResult& reply) {
        Succeed(done, {.ProfileID = reply.ProfileID,
                       .ItemID = reply.ItemID,
                       .ItemInstanceID = reply.InventoryItemID,
                       .IsMax = reply.IsMax,
                       .NextUpgradeIndex = reply.NextUpgradeIndex,
                       .CurrentUpgradeIndex = reply.CurrentUpgradeIndex,
                       .NextUpgradeState = reply.NextUpgradeState,
                       .DependencyState = reply.DependencyState});
    };
    fabCrafting->GetItemNextUpgradeState(profile->ProfileID(), itemInstanceID, onReply,
                                         FailWith(done));
}

void VornCraftingModule::GetItemNextUpgradeStateFromCache(
    const std::string& inventoryItemID, Completion<VornGetNextUpgradeStateResult> done)
{
    const auto item = inventory->GetInventoryItemFromCache(inventoryItemID);
    if (!item || !item->IsUpgradable) return FailWith(done)(VornError::UpgradeNotFoundError());

    const bool isMax = item->IsMaxUpgrade();
    const VornItemUpgradeState* next = item->GetNextUpgradeData();
    // At the top level the next index repeats the current one: an item at index 4 with nothing
    // above reports 4 and 4, while one at index 2 with a level above reports 2 and 3.
    auto result = Succeeded<VornGetNextUpgradeStateResult>(
        {.ProfileID = profile->ProfileID(),
         .ItemID = item->ItemID,
         .ItemInstanceID = inventoryItemID,
         .IsMax = isMax,
         .NextUpgradeIndex = isMax ? item->UpgradeIndex : item->UpgradeIndex + 1,
         .CurrentUpgradeIndex = item->UpgradeIndex,
         .DependencyState = CalculateDependencyFromCache(next)});
    // Set apart from the rest because `next` may be null. The result then keeps its default
    // NextUpgradeState, and the dependency state is empty.
    if (next) result.NextUpgradeState = *next;
    done(result);
}

void VornCraftingModule::UpgradeItemToNextLevel(const std::string& inventoryItemID,
                                                Completion<VornUpgradeItemResult> done)
{
    // The asker is fixed at sending, for the same reason as in ReportCraft.
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionUpgradeItemResult& reply) {
        const bool isOwn = profile->IsOwn(asker);
        const VornInventoryItem upgraded = BackendUtils::ToVornInventoryItem(reply.UpgradedItem);
        if (isOwn) {
            ApplySpending(reply.SpendedCurrencies, reply.SpendedInstanesIDs, reply.ConsumedItems,
                          upgraded);
        }
        Succeed(done, {.ProfileID = reply.ProfileID,
                       .UpgradedLevelIndex = reply.UpgradedLevelIndex,
                       .UpgradedItem = upgraded,
                       .SpendedInstanesIDs = reply.SpendedInstanesIDs,
                       .SpendedCurrencies = reply.SpendedCurrencies,
                       .ConsumedItems = reply.ConsumedItems});
        if (isOwn) OnItemUpgraded(upgraded);
    };
    fabCrafting->UpgradeItemWithNextState(profile->ProfileID(), inventoryItemID, {this, onReply},
                                          FailWith(done));
}

}  // namespace vorn
