#pragma once

#include <vector>

#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn::BackendUtils {

/// Joins an instance with its entry in the cached catalog. Without one it has no catalog data.
VornInventoryItem ToVornInventoryItem(const services::ItemInstance& instance);
std::vector<VornInventoryItem> ToVornInventoryItems(
    const std::vector<services::ItemInstance>& instances);

}  // namespace vorn::BackendUtils
