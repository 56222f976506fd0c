#include "vorn/core/records/crafting/recipe.h"

namespace vorn {
namespace {

template <class T>
using SharedByItem = base::OrderedMap<std::string, std::shared_ptr<T>>;

template <class T>
std::shared_ptr<T> Lookup(const SharedByItem<T>& map, const std::string& itemID)
{
    const auto* found = base::Find(map, itemID);
    return found ? *found : nullptr;
}

template <class T>
void Share(SharedByItem<T>& map, const std::string& fromItemID, const std::string& toItemID)
{
    if (auto shared = Lookup(map, fromItemID)) map[toItemID] = std::move(shared);
}

}  // namespace

std::shared_ptr<VornItemRecipe> VornRecipeContainer::GetRecipe(const std::string& itemID) const
{
    return Lookup(Recipes, itemID);
}

void VornRecipeContainer::AddOrUpdateRecipe(const std::string& itemID, VornItemRecipe recipe)
{
    Recipes[itemID] = std::make_shared<VornItemRecipe>(std::move(recipe));
}

void VornRecipeContainer::Duplicate(const std::string& fromItemID, const std::string& toItemID)
{
    Share(Recipes, fromItemID, toItemID);
}

std::shared_ptr<UpgradeList> VornItemUpgradesContainer::GetUpdgrades(
    const std::string& itemID) const
{
    return Lookup(Upgrades, itemID);
}

void VornItemUpgradesContainer::AddOrUpdateUpgradeInfo(const std::string& itemID,
                                                       UpgradeList upgradeInfo)
{
    Upgrades[itemID] = std::make_shared<UpgradeList>(std::move(upgradeInfo));
}

void VornItemUpgradesContainer::RemoveUpgrade(const std::string& itemID)
{
    if (!itemID.empty()) Upgrades.erase(itemID);
}

void VornItemUpgradesContainer::Duplicate(const std::string& fromItemID,
                                          const std::string& toItemID)
{
    Share(Upgrades, fromItemID, toItemID);
}

}  // namespace vorn
