#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {

enum class CustomDataForm { Plain, Packed };

/// Gives a record custom data: the JSON of a game-defined class that derives from `DataBase`.
/// The record lists the two texts among its own fields.
template <std::derived_from<VornBaseCustomData> DataBase,
          CustomDataForm form = CustomDataForm::Plain>
struct ICustomData {
    static constexpr bool CompressCustomData = form == CustomDataForm::Packed;

    std::string CustomDataClassName;
    std::string CustomRawData;

    /// None when there is no data, or when it cannot be read as T.
    template <std::derived_from<DataBase> T>
    std::optional<T> GetCustomData() const
    {
        return CompressCustomData ? JsonPlugin::FromJsonDecompress<T>(CustomRawData)
                                  : JsonPlugin::FromJson<T>(CustomRawData);
    }
};

}  // namespace vorn
