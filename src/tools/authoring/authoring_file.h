#pragma once

#include <filesystem>
#include <string>

#include "base/result.h"
#include "tools/authoring/car_creator_data.h"

namespace tools {

/// A file of car records, as JSON with the names of the enumerations.
base::Result<CarCreatorDataHelper> ReadAuthoringFile(const std::filesystem::path& file);
/// Indented for the author to edit. The file is replaced whole or not at all.
base::Result<> WriteAuthoringFile(const std::filesystem::path& file,
                                  const CarCreatorDataHelper& records);

/// Runs ShowPower on every car of the file and writes it back. Returns a line for each car.
base::Result<std::string> ShowPowerInFile(const std::filesystem::path& file);
/// Runs PutStockValues on every car of the file and writes it back. Returns a line for each car.
base::Result<std::string> PutStockValuesInFile(const std::filesystem::path& file);

/// Each row whose stage steps do not divide into its parts, under a line that names the car, the
/// table and the value, with the stages that CheckValues names. Empty when every row is consistent.
std::string CheckRecords(const CarCreatorDataHelper& records);

}  // namespace tools
