#pragma once

#include <string>
#include <tuple>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"

namespace vorn {

/// Reply of "GetAllTitleData".
struct FunctionGetAllTitleDataResult {
    base::OrderedMap<std::string, std::string> Data;

    RECORD_FIELDS(Data)
};

/// Reply of "GetTitleDataByKey".
struct FunctionTitleDataByKeyResult {
    std::string Key;
    std::string RawData;

    RECORD_FIELDS(Key, RawData)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetAllTitleDataResult>
    GetAllTitleDataMethod{"GetAllTitleData"};
inline constexpr CloudFunction<FunctionKeyRequest, FunctionTitleDataByKeyResult>
    GetTitleDataByKeyMethod{"GetTitleDataByKey"};

inline constexpr std::tuple kTitleFunctions{GetAllTitleDataMethod, GetTitleDataByKeyMethod};

}  // namespace AzureFunctions

}  // namespace vorn
