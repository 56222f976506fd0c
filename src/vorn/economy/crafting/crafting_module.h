#pragma once

#include <string>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/crafting/results.h"
#include "vorn/core/vorn_module.h"

namespace vorn {

class IFabCrafting;
class IProfile;
class IVornItems;
class VornCurrencyModule;
class VornInventoryModule;
struct FunctionCraftFromRecipeResult;

/// Crafts items from recipes and upgrades owned ones, and tells what either needs against what
/// the player has: as the server counts it, or at once from the caches. The caches count the
/// items of type ITEMS that are neither equipped nor on offer, and an item with uses by its uses.
class ICrafting {
public:
    /// After a craft or an upgrade succeeded, with the instance as it now is.
    base::Event<const VornInventoryItem&> OnItemCrafted;
    base::Event<const VornInventoryItem&> OnItemUpgraded;

    /// `itemID` is the catalog id of the item that holds the recipe.
    virtual void GetRecipeDependencyState(const std::string& itemID,
                                          Completion<VornGetRecipeDependencyStateResult> done) = 0;
    /// Calls back before it returns.
    virtual void GetRecipeDependencyStateFromCache(
        const std::string& itemID, Completion<VornGetRecipeDependencyStateResult> done) = 0;
    /// Spends the owned recipe along with what it needs.
    virtual void CraftItemFromRecipe(const std::string& recipeInventoryID,
                                     Completion<VornCraftResult> done) = 0;
    /// The same, by the recipe's catalog id; the server picks the player's copy of it.
    virtual void CraftItemFromRecipeTemplate(const std::string& recipeID,
                                             Completion<VornCraftResult> done) = 0;
    virtual void GetItemNextUpgradeState(const std::string& itemInstanceID,
                                         Completion<VornGetNextUpgradeStateResult> done) = 0;
    /// Calls back before it returns.
    virtual void GetItemNextUpgradeStateFromCache(
        const std::string& inventoryItemID, Completion<VornGetNextUpgradeStateResult> done) = 0;
    virtual void UpgradeItemToNextLevel(const std::string& inventoryItemID,
                                        Completion<VornUpgradeItemResult> done) = 0;

protected:
    ~ICrafting() = default;
};

class VornCraftingModule : public VornModule, public ICrafting {
public:
    void GetRecipeDependencyState(const std::string& itemID,
                                  Completion<VornGetRecipeDependencyStateResult> done) override;
    void GetRecipeDependencyStateFromCache(
        const std::string& itemID, Completion<VornGetRecipeDependencyStateResult> done) override;
    void CraftItemFromRecipe(const std::string& recipeInventoryID,
                             Completion<VornCraftResult> done) override;
    void CraftItemFromRecipeTemplate(const std::string& recipeID,
                                     Completion<VornCraftResult> done) override;
    void GetItemNextUpgradeState(const std::string& itemInstanceID,
                                 Completion<VornGetNextUpgradeStateResult> done) override;
    void GetItemNextUpgradeStateFromCache(const std::string& inventoryItemID,
                                          Completion<VornGetNextUpgradeStateResult> done) override;
    void UpgradeItemToNextLevel(const std::string& inventoryItemID,
                                Completion<VornUpgradeItemResult> done) override;

    /// What the cached inventory and balances hold of what the dependency needs; none needs
    /// nothing. An owned copy without a count of uses counts as one.
    CraftStateContainer CalculateDependencyFromCache(const VornItemDependency* dependency) const;

private:
    void Init() override;
    Completion<FunctionCraftFromRecipeResult> ReportCraft(Completion<VornCraftResult> done);
    /// Brings the caches up to date with what a craft or an upgrade took and made.
    void ApplySpending(const base::OrderedMap<std::string, std::uint32_t>& currencies,
                       const std::vector<std::string>& removedIDs,
                       const base::OrderedMap<std::string, std::uint32_t>& usesTaken,
                       const VornInventoryItem& made);

    IFabCrafting* fabCrafting = nullptr;
    const IProfile* profile = nullptr;
    VornInventoryModule* inventory = nullptr;
    VornCurrencyModule* currency = nullptr;
    const IVornItems* items = nullptr;
};

}  // namespace vorn
