/*
 * Builds an owned item from a backend instance and its catalog entry, then answers questions about
 * its upgrade level. The constructor layers the data: catalog fields first, instance fields over
 * them, then flags read from the custom data and the inventory data. Recipe and upgrade list stay
 * in the shared BaseItem, and the level getters all go through LevelNear, which needs the
 * IsUpgradable and UpgradeIndex set during construction.
 */
#include "vorn/core/records/inventory/inventory_item.h"

#include <algorithm>

#include "base/text.h"
#include "vorn/core/records/common/keys.h"

namespace vorn {
namespace {

// Trims and ignores case, so " True " counts as set, while "1" or a missing key counts as not set.
bool ParseFlag(std::string_view text)
{
    return base::ToLower(base::Trim(text)) == "true";
}

/// The level at `index`, or the nearest one that there is.
const VornItemUpgradeState* LevelNear(const VornInventoryItem& item, int index)
{
    // The returned pointer does not own the level: this shared_ptr ends with the call, so the list
    // must be kept alive by the item's BaseItem.
    const auto levels = item.GetUpgradeList();
    if (!item.IsUpgradable || !levels || levels->empty()) return nullptr;
    // With three levels, index 7 gives the last one (2). The empty check above is needed because
    // the upper bound would otherwise be -1, below the lower one.
    return &(*levels)[std::clamp(index, 0, static_cast<int>(levels->size()) - 1)];
}

std::optional<CustomDataMap> AsDictionary(const VornItemUpgradeState* level)
{
    if (!level) return std::nullopt;
    return CustomDataClass::Read(level->CustomDataClassName, level->CustomRawData);
}

}  // namespace

VornInventoryItem::VornInventoryItem(const services::ItemInstance& instance,
                                     std::shared_ptr<const VornBaseItem> baseItem)
    : VornBaseItem(),
      InstanceID(instance.InstanceID),
      HasLifeTime(instance.Expiration.has_value()),
      Expiration(instance.Expiration),
      PurchaseDate(instance.PurchaseDate),
      Count(instance.RemainingUses),
      PurchasePrice(instance.UnitPrice),
      PurchaseCurrency(instance.UnitCurrency),
      BaseItem(std::move(baseItem)),
      InventoryData(instance.Data)
{
    ItemClass = instance.ItemClass;
    // This copies every base field, so the instance's ItemClass set above lasts only when there is
    // no catalog entry. ItemID and DisplayName are set afterwards so that the instance's values
    // win.
    if (BaseItem) VornBaseItem::operator=(*BaseItem);
    ItemID = instance.ItemID;
    DisplayName = instance.DisplayName;

    // Both must hold: a price of 0 with a currency code still counts as PURCHASED.
    const bool wasFree = PurchasePrice == 0 && PurchaseCurrency.empty();
    PurchaseAction = wasFree ? PurchaseType::GRANTED : PurchaseType::PURCHASED;

    // Reads the CustomData copied from the catalog entry, so it has to follow the base assignment.
    // Without readable data, the defaults of VornItemCustomData apply.
    const auto data = GetCustomData<VornItemCustomData>().value_or(VornItemCustomData{});
    Type = data.ItemType;
    IsEquippable = data.IsEquippable;
    IsConsumable = data.IsConsumable;
    IsStackable = data.IsStackable;
    IsTradable = data.IsTradable;
    IsRecipe = data.IsRecipe;

    const auto levels = VornInventoryItem::GetUpgradeList();
    IsUpgradable = levels && !levels->empty();

    Equipped = ParseFlag(GetInventoryDataByKey(ItemDataKeys::InventoryEquippedKey));
    IsInTrading = ParseFlag(GetInventoryDataByKey(ItemDataKeys::InventoryTradeKey));
    const std::string index = GetInventoryDataByKey(ItemDataKeys::UpgradeIndexKey);
    // Text that is no number and negative numbers both give 0. The upper end is not limited here
    // but in LevelNear, at each lookup.
    UpgradeIndex = std::max(0, base::ParseNumber<int>(base::Trim(index)).value_or(0));
}

std::shared_ptr<const VornItemRecipe> VornInventoryItem::GetRecipeData() const
{
    return BaseItem ? BaseItem->GetRecipeData() : nullptr;
}

std::shared_ptr<const UpgradeList> VornInventoryItem::GetUpgradeList() const
{
    return BaseItem ? BaseItem->GetUpgradeList() : nullptr;
}

std::string VornInventoryItem::GetInventoryDataByKey(const std::string& key) const
{
    // A caller cannot tell a missing key from a stored empty text.
    const std::string* value = base::Find(InventoryData, key);
    return value ? *value : "";
}

bool VornInventoryItem::IsMaxUpgrade() const
{
    const auto* current = GetCurrentUpgradeData();
    // Compares addresses, which works because both pointers lead into the same shared list. A
    // non-null current level also proves that the list exists and is not empty.
    return current && current == &GetUpgradeList()->back();
}

const VornItemUpgradeState* VornInventoryItem::GetCurrentUpgradeData() const
{
    return LevelNear(*this, UpgradeIndex);
}

const VornItemUpgradeState* VornInventoryItem::GetNextUpgradeData() const
{
    const auto* current = GetCurrentUpgradeData();
    // Stepping the pointer stays inside the list because the last level is ruled out first. With
    // three levels, index 0 gives level 1 and index 2 gives null.
    return current && !IsMaxUpgrade() ? current + 1 : nullptr;
}

std::optional<CustomDataMap> VornInventoryItem::GetCurrentUpgradeCustomDataAsDictionary() const
{
    return AsDictionary(GetCurrentUpgradeData());
}

std::optional<CustomDataMap> VornInventoryItem::GetNextUpgradeCustomDataAsDictionary() const
{
    return AsDictionary(GetNextUpgradeData());
}

void VornInventoryItem::SpendCount(int count)
{
    // With 3 uses, spending 2 leaves 1, but spending 3 leaves the count at 3.
    if (Count && *Count > count) *Count -= count;
}

}  // namespace vorn
