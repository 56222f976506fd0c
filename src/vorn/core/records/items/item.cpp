/*
 * Fills the catalog records from a backend entry. The base constructor copies the common fields
 * and settles the type, then each derived constructor adds the part that belongs to its kind.
 * Missing optional parts leave defaults.
 */
#include "vorn/core/records/items/item.h"

#include "vorn/core/records/common/constants.h"
#include "vorn/core/records/items/backend_utils.h"

namespace vorn {

VornBaseItem::VornBaseItem(const services::CatalogEntry& entry, ItemType assumedType)
    : ItemID(entry.ItemID),
      DisplayName(entry.DisplayName),
      Description(entry.Description),
      Category(entry.Tags.empty() ? VornConstants::UndefinedCategory : entry.Tags.front()),
      ItemClass(entry.ItemClass),
      ExternalIconURL(entry.ImageURL),
      Prices(entry.Prices),
      CustomData(entry.CustomData)
{
    // Custom data, when readable, decides the type even against the caller's assumption. An entry
    // without it that is built as a VornItemPack becomes PACKS.
    const auto data = GetCustomData<VornItemCustomData>();
    Type = data ? data->ItemType : assumedType;
}

std::optional<CustomDataMap> VornBaseItem::GetCustomDataAsDictionary() const
{
    auto map = CustomDataClass::Read(ItemClass, CustomData);
    if (!map) return std::nullopt;
    return WithoutItemFields(std::move(*map));
}

// Members are initialised in the order of their declaration, so IsUpgradable must stay declared
// before UpgradeData: after the move, `upgrades` is null and the flag would be false.
VornItem::VornItem(const services::CatalogEntry& entry, std::shared_ptr<VornItemRecipe> recipe,
                   std::shared_ptr<UpgradeList> upgrades)
    : VornBaseItem(entry, ItemType::ITEMS),
      IsConsumable(BackendUtils::IsConsumable(entry)),
      IsStackable(entry.IsStackable),
      IsTradable(entry.IsTradable),
      RecipeData(std::move(recipe)),
      IsUpgradable(upgrades && !upgrades->empty()),
      UpgradeData(std::move(upgrades))
{
    if (entry.Consumable) {
        // A period of 3600 without a count gives UsageCount 0, HasLifeTime true and LifeTime 3600,
        // while IsConsumable stays false.
        UsageCount = entry.Consumable->UsageCount.value_or(0);
        HasLifeTime = entry.Consumable->UsagePeriod.has_value();
        LifeTime = entry.Consumable->UsagePeriod.value_or(0);
    }
    if (const auto data = GetCustomData<VornItemCustomData>()) {
        IsEquippable = data->IsEquippable;
        IsRecipe = data->IsRecipe;
    }
}

VornItemPack::VornItemPack(const services::CatalogEntry& entry)
    : VornBaseItem(entry, ItemType::PACKS)
{
    // An entry without a bundle still gives a valid pack, with no items or currencies.
    if (!entry.Bundle) return;
    PackItemsIDs = entry.Bundle->ItemIDs;
    PackCurrecnies = entry.Bundle->Currencies;
}

VornLootbox::VornLootbox(const services::CatalogEntry& entry)
    : VornBaseItem(entry, ItemType::LOOT_BOXES)
{
    if (!entry.Container) return;
    // These ids name drop tables, not items, so they cannot be looked up as catalog items.
    RandomItemsIDs = entry.Container->DropTableIDs;
    PackCurrecnies = entry.Container->Currencies;
}

}  // namespace vorn
