#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "vorn/core/records/custom_data/custom_data_map.h"

namespace vorn {

struct VornInventoryItem;

namespace TypeUtils {

bool IsSupportedList(const CustomDataValue& value);
bool IsFloat(const CustomDataValue& value);
bool IsInt(const CustomDataValue& value);

}  // namespace TypeUtils

namespace TextUtils {

/// Whether any character is neither a letter nor a digit, of any script.
bool ContainSpecialSymbols(std::string_view text);
bool ContainUpperCase(std::string_view text);

std::string GetDiscountText(int discount);

/// Rich text with a line "key - value" for each entry; a list has a line for each element.
std::string ConvertCustomDataToReadableText(const CustomDataMap& map, base::Color titleColor,
                                            base::Color valueColor);
std::string GetCustomDataAsReadableText(const VornInventoryItem& item, base::Color titleColor,
                                        base::Color valueColor);
std::string GetCurrentUpgradeCustomDataAsReadableText(const VornInventoryItem& item,
                                                      base::Color titleColor,
                                                      base::Color valueColor);
/// The next level's values, each number followed by its change in green or red.
std::string GetNextUpgradeCustomDataAsReadableText(const VornInventoryItem& item,
                                                   base::Color titleColor, base::Color valueColor);

}  // namespace TextUtils

}  // namespace vorn
