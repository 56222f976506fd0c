#pragma once

#include <filesystem>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "base/result.h"
#include "cars/model/definition/car_performance.h"
#include "cars/model/types/car_name.h"

namespace engine {
class SaveFile;
}

namespace tools {

/// The times of one model: by distance, then by build.
using CarResults =
    base::OrderedMap<cars::CarPerformanceType,
                     base::OrderedMap<cars::CarPerformanceSubType, cars::CarPerformanceData>>;

/// The balancing strip's table of results, in the order in which the models first finished.
struct PerformanceHolder {
    /// The key of the table in a save file.
    static constexpr std::string_view kSaveKey = "CarPerformance";

    base::OrderedMap<cars::CarName, CarResults> carPerformance;
    /// The rows of the export.
    std::vector<cars::CarPerformanceSubType> carPerformanceSubTypes;

    PerformanceHolder();

    /// Keeps the latest crossing of a marker by a model in a build. Speed in km/h.
    void CollectData(cars::CarPerformanceType type, cars::CarPerformanceSubType subType,
                     float speed, float time, cars::CarName carName);
    const cars::CarPerformanceData* Find(cars::CarName carName, cars::CarPerformanceType type,
                                         cars::CarPerformanceSubType subType) const;

    /// Writes one CSV file for each distance into `folder`, replacing those that are there.
    base::Result<> ExportData(const std::filesystem::path& folder) const;
    /// The text of one of those files.
    std::string ExportText(cars::CarPerformanceType type) const;

    void SaveData(engine::SaveFile& save) const;
    /// Replaces the table with the saved one; on failure keeps it as it is.
    base::Result<> LoadData(engine::SaveFile& save);

    /// Rounds to 2 decimals or else to 1; exact halves go to the even neighbour.
    static float RemoveDecimals(float number, int numberOfDecimals);

    RECORD_FIELDS(carPerformance, carPerformanceSubTypes)
};

/// The files of the export, one for each distance, in the order written.
struct ExportFile {
    cars::CarPerformanceType type;
    std::string_view fileName;
    std::string_view rowLabel;  ///< Before the build's name.
};

inline constexpr ExportFile kExportFiles[] = {
    {cars::CarPerformanceType::Ft_60, "60ftData.csv", "60ft"},
    {cars::CarPerformanceType::Double_Quarter_Mile, "DoubleQuarterMileData.csv",
     "DoubleQuarterMile"},
    {cars::CarPerformanceType::Quarter_Mile, "QuarterMileData.csv", "QuarterMile"},
    {cars::CarPerformanceType::Half_Mile, "HalfMileData.csv", "HalfMile"},
    {cars::CarPerformanceType::One_Mile, "OneMileData.csv", "OneMile"}};

}  // namespace tools
