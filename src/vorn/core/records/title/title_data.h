#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// One entry of the game-wide configuration; stored as packed JSON.
struct VornTitleData : ICustomData<TitleCustomData> {
    std::string DataKey;

    RECORD_FIELDS(DataKey, CustomDataClassName, CustomRawData)
};

/// Title-data entries by key.
struct TitleDataContainer {
    base::OrderedMap<std::string, VornTitleData> TitleData;

    TitleDataContainer() = default;
    /// Reads the backend's stored texts, leaving out those that are not packed entries.
    explicit TitleDataContainer(const base::OrderedMap<std::string, std::string>& stored);

    void Add(const std::string& dataKey, VornTitleData titleData);
    void Add(const VornTitleData& titleData) { Add(titleData.DataKey, titleData); }
    void Remove(const std::string& dataKey) { TitleData.erase(dataKey); }
    const base::OrderedMap<std::string, VornTitleData>& GetAll() const { return TitleData; }

    RECORD_FIELDS(TitleData)
};

}  // namespace vorn
