#pragma once

#include "base/result.h"
#include "forge/definitions/cars/car_tables.h"

namespace forge {

/// Every model's stock time and speed at the five distances.
using ReferenceTimes = std::map<cars::CarName, cars::PerformanceMap>;

/// Its file in content/data/cars/.
inline constexpr const char* kReferenceTimesFile = "reference_times.csv";

ReferenceTimes ReadReferenceTimes(const base::Table& table);

/// Drives every stock model down the mile, and gives the text of that file.
base::Result<std::string> TimeEveryModel(const CarTables& tables);

}  // namespace forge
