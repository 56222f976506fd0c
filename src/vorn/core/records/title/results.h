#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/title/title_data.h"

namespace vorn {

/// Answer of `GetAllTitleData`.
struct VornGetAllTitleDataResult : VornBaseResult {
    base::OrderedMap<std::string, VornTitleData> DataDictionary;

    DERIVED_RECORD_FIELDS(VornBaseResult, DataDictionary)
};

/// Answer of `GetTitleDataByKey`.
template <class T>
struct VornGetTitleDataResult : VornBaseResult {
    T Data{};
    vorn::VornTitleData VornTitleData;

    DERIVED_RECORD_FIELDS(VornBaseResult, Data, VornTitleData)
};

}  // namespace vorn
