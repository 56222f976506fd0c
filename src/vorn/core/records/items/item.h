#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/custom_data/custom_data_map.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

/// What catalog entries and owned copies have in common.
struct VornBaseItem {
    std::string ItemID;
    std::string DisplayName;
    std::string Description;
    std::string Category;
    std::string ItemClass;  ///< Names the class of CustomData.
    std::string ExternalIconURL;
    ItemType Type = ItemType::ITEMS;
    base::OrderedMap<std::string, std::uint32_t> Prices;  ///< By currency code.
    std::string CustomData;                               ///< Packed or plain JSON.

    virtual ~VornBaseItem() = default;

    virtual std::shared_ptr<const VornItemRecipe> GetRecipeData() const { return nullptr; }
    virtual std::shared_ptr<const UpgradeList> GetUpgradeList() const { return nullptr; }

    template <class T>
    std::optional<T> GetCustomData() const
    {
        return JsonPlugin::FromPackedOrPlain<T>(CustomData);
    }
    /// The game's own values: the fields of the ItemClass without those of VornItemCustomData.
    std::optional<CustomDataMap> GetCustomDataAsDictionary() const;

    RECORD_FIELDS(ItemID, DisplayName, Description, Category, ItemClass, ExternalIconURL, Type,
                  Prices, CustomData)

protected:
    VornBaseItem() = default;
    /// `assumedType` holds when the entry has no custom data to say what it is.
    VornBaseItem(const services::CatalogEntry& entry, ItemType assumedType);
    VornBaseItem(const VornBaseItem&) = default;
    VornBaseItem(VornBaseItem&&) = default;
    VornBaseItem& operator=(const VornBaseItem&) = default;
    VornBaseItem& operator=(VornBaseItem&&) = default;
};

/// A catalog entry that is neither a bundle nor a container.
struct VornItem : VornBaseItem {
    bool IsConsumable = false;
    bool IsStackable = false;
    bool IsTradable = false;
    bool HasLifeTime = false;
    int UsageCount = 0;  ///< Uses in one copy.
    int LifeTime = 0;    ///< Seconds.
    bool IsEquippable = false;
    bool IsRecipe = false;
    std::shared_ptr<VornItemRecipe> RecipeData;
    bool IsUpgradable = false;
    std::shared_ptr<UpgradeList> UpgradeData;

    VornItem() = default;
    VornItem(const services::CatalogEntry& entry, std::shared_ptr<VornItemRecipe> recipe,
             std::shared_ptr<UpgradeList> upgrades);

    std::shared_ptr<const VornItemRecipe> GetRecipeData() const override { return RecipeData; }
    std::shared_ptr<const UpgradeList> GetUpgradeList() const override { return UpgradeData; }

    DERIVED_RECORD_FIELDS(VornBaseItem, IsConsumable, IsStackable, IsTradable, HasLifeTime,
                          UsageCount, LifeTime, IsEquippable, IsRecipe, RecipeData, IsUpgradable,
                          UpgradeData)
};

/// A bundle of items and currencies.
struct VornItemPack : VornBaseItem {
    std::vector<std::string> PackItemsIDs;
    base::OrderedMap<std::string, std::uint32_t> PackCurrecnies;

    VornItemPack() = default;
    explicit VornItemPack(const services::CatalogEntry& entry);

    DERIVED_RECORD_FIELDS(VornBaseItem, PackItemsIDs, PackCurrecnies)
};

/// A container with random contents.
struct VornLootbox : VornBaseItem {
    std::vector<std::string> RandomItemsIDs;  ///< Its drop tables.
    base::OrderedMap<std::string, std::uint32_t> PackCurrecnies;

    VornLootbox() = default;
    explicit VornLootbox(const services::CatalogEntry& entry);

    DERIVED_RECORD_FIELDS(VornBaseItem, RandomItemsIDs, PackCurrecnies)
};

}  // namespace vorn
