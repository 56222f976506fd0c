#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/currency/currency.h"
#include "vorn/core/records/custom_data/custom_data_map.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

/// A catalog bundle of currencies.
struct VornCurrencyPack {
    std::string ID;
    std::string DisplayName;
    std::string Description;
    std::string ExternalURL;
    std::string ItemClass;  ///< Names the class of CustomData.
    base::OrderedMap<std::string, VornCurrency> Currencies;
    std::string CustomData;
    services::CatalogEntry Detail;

    VornCurrencyPack() = default;
    explicit VornCurrencyPack(const services::CatalogEntry& entry);

    /// The first of the entry's tags, or the empty text.
    std::string Tag() const;
    template <class T>
    std::optional<T> GetCustomData() const
    {
        return JsonPlugin::FromPackedOrPlain<T>(CustomData);
    }
    std::optional<CustomDataMap> GetCustomDataAsDictionary() const;

    RECORD_FIELDS(ID, DisplayName, Description, ExternalURL, ItemClass, Currencies, CustomData,
                  Detail)
};

}  // namespace vorn
