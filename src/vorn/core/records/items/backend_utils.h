#pragma once

#include <memory>
#include <string>

#include "services/backend/wire/catalog.h"
#include "vorn/core/records/currency/currency.h"
#include "vorn/core/records/items/item.h"

/// Sorts the backend's catalog entries and turns them into the package's records. Owned copies
/// need the client's catalog cache: see vorn/core/inventory_conversion.h.
namespace vorn::BackendUtils {

// The longest texts that tooling should store (bytes).
inline constexpr int DEFAULT_CUSTOM_DATA_SIZE = 10'000;
inline constexpr int ITEM_CUSTOM_DATA_SIZE = 1'000;
inline constexpr int TITLE_DATA_SIZE = 1'000'000;

bool IsItem(const services::CatalogEntry& entry);
bool IsPack(const services::CatalogEntry& entry);
bool IsLootbox(const services::CatalogEntry& entry);
bool IsConsumable(const services::CatalogEntry& entry);
/// The first tag, or the empty text.
std::string GetCategory(const services::CatalogEntry& entry);

VornItem ToVornItem(const services::CatalogEntry& entry, std::shared_ptr<VornItemRecipe> recipe,
                    std::shared_ptr<UpgradeList> upgrades);
VornItemPack ToVornPack(const services::CatalogEntry& entry);
VornLootbox ToVornLootbox(const services::CatalogEntry& entry);

base::OrderedMap<std::string, VornCurrency> GetVornCurrencies(
    const services::BundleContents& bundle);
std::string CurrencyValueToString(const std::string& code, std::int64_t value);

}  // namespace vorn::BackendUtils
