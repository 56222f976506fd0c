/*
 * Classifies catalog entries by which optional parts they carry and converts them to records,
 * leaving the field mapping to the record constructors.
 */
#include "vorn/core/records/items/backend_utils.h"

namespace vorn::BackendUtils {

bool IsItem(const services::CatalogEntry& entry)
{
    return !IsPack(entry) && !IsLootbox(entry);
}

bool IsPack(const services::CatalogEntry& entry)
{
    // Only the presence of the part counts, even if it is empty. An entry with both a bundle and a
    // container passes IsPack and IsLootbox alike.
    return entry.Bundle.has_value();
}

bool IsLootbox(const services::CatalogEntry& entry)
{
    return entry.Container.has_value();
}

bool IsConsumable(const services::CatalogEntry& entry)
{
    // A missing or zero usage count gives false, so an entry limited only by a usage period is not
    // consumable.
    return entry.Consumable && entry.Consumable->UsageCount.value_or(0) != 0;
}

std::string GetCategory(const services::CatalogEntry& entry)
{
    return entry.Tags.empty() ? "" : entry.Tags.front();
}

VornItem ToVornItem(const services::CatalogEntry& entry, std::shared_ptr<VornItemRecipe> recipe,
                    std::shared_ptr<UpgradeList> upgrades)
{
    return {entry, std::move(recipe), std::move(upgrades)};
}

VornItemPack ToVornPack(const services::CatalogEntry& entry)
{
    return VornItemPack(entry);
}

VornLootbox ToVornLootbox(const services::CatalogEntry& entry)
{
    return VornLootbox(entry);
}

base::OrderedMap<std::string, VornCurrency> GetVornCurrencies(
    const services::BundleContents& bundle)
{
    base::OrderedMap<std::string, VornCurrency> currencies;
    for (const auto& [code, amount] : bundle.Currencies) {
        currencies[code] = VornCurrency::Create(code, amount);
    }
    return currencies;
}

std::string CurrencyValueToString(const std::string&, std::int64_t value)
{
    // The currency code is ignored: 1500 becomes "1500" for any currency.
    return std::to_string(value);
}

}  // namespace vorn::BackendUtils
