#include "vorn/core/records/currency/currency_pack.h"

#include "vorn/core/records/items/backend_utils.h"

namespace vorn {

VornCurrencyPack::VornCurrencyPack(const services::CatalogEntry& entry)
    : ID(entry.ItemID),
      DisplayName(entry.DisplayName),
      Description(entry.Description),
      ExternalURL(entry.ImageURL),
      ItemClass(entry.ItemClass),
      CustomData(entry.CustomData),
      Detail(entry)
{
    if (entry.Bundle) Currencies = BackendUtils::GetVornCurrencies(*entry.Bundle);
}

std::string VornCurrencyPack::Tag() const
{
    return BackendUtils::GetCategory(Detail);
}

std::optional<CustomDataMap> VornCurrencyPack::GetCustomDataAsDictionary() const
{
    return CustomDataClass::Read(ItemClass, CustomData);
}

}  // namespace vorn
