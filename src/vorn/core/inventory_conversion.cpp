#include "vorn/core/inventory_conversion.h"

#include "vorn/core/package.h"

namespace vorn::BackendUtils {

VornInventoryItem ToVornInventoryItem(const services::ItemInstance& instance)
{
    const auto& findEntry = Package::Current().findCatalogEntry;
    return {instance, findEntry ? findEntry(instance.ItemID) : nullptr};
}

std::vector<VornInventoryItem> ToVornInventoryItems(
    const std::vector<services::ItemInstance>& instances)
{
    std::vector<VornInventoryItem> items;
    for (const services::ItemInstance& instance : instances) {
        items.push_back(ToVornInventoryItem(instance));
    }
    return items;
}

}  // namespace vorn::BackendUtils
