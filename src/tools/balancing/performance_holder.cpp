/*
 * Keeps the newest speed and time of a model at a distance in a build, and turns that table into
 * CSV text or a JSON entry of a save file. CollectData fills the nested maps, and ExportText reads
 * them back through Find, so a missing result becomes a dash. ExportData writes that text once for
 * each entry of kExportFiles. Saving and loading treat the record as a whole, so the list of rows
 * travels with the results.
 */
#include "tools/balancing/performance_holder.h"

#include <cmath>
#include <fstream>

#include "base/json.h"
#include "base/number_format.h"
#include "engine/storage/save_file.h"
#include "tools/balancing/stage_configuration.h"

namespace tools {
namespace {

// RemoveDecimals compares its argument with this value to choose a scale, so changing the number
// alone does not change how many digits are kept.
constexpr int kTimeDecimals = 2;
constexpr int kSpeedDecimals = 1;

}  // namespace

PerformanceHolder::PerformanceHolder() : carPerformanceSubTypes(DefaultRunOrder()) {}

void PerformanceHolder::CollectData(cars::CarPerformanceType type,
                                    cars::CarPerformanceSubType subType, float speed, float time,
                                    cars::CarName carName)
{
    carPerformance[carName][type][subType] = {.maxSpeed = speed, .bestTime = time};
}

const cars::CarPerformanceData* PerformanceHolder::Find(cars::CarName carName,
                                                        cars::CarPerformanceType type,
                                                        cars::CarPerformanceSubType subType) const
{
    // Each level is searched with find, so asking for a missing result adds no entry. The pointer
    // leads into the table itself and should be used before the table changes.
    const auto car = carPerformance.find(carName);
    if (car == carPerformance.end()) return nullptr;
    const auto distance = car->second.find(type);
    if (distance == car->second.end()) return nullptr;
    const auto build = distance->second.find(subType);
    return build == distance->second.end() ? nullptr : &build->second;
}

std::string PerformanceHolder::ExportText(cars::CarPerformanceType type) const
{
    // The type has to be listed in kExportFiles, because the row label is read through this
    // iterator.
    const auto file = std::ranges::find(kExportFiles, type, &ExportFile::type);
    std::string text = "Name,";
    for (const auto& [carName, results] : carPerformance)
        text += fmt::format("{},", carName);
    text += '\n';
    for (const cars::CarPerformanceSubType subType : carPerformanceSubTypes) {
        text += fmt::format("{} {},", file->rowLabel, subType);
        for (const auto& [carName, results] : carPerformance) {
            const cars::CarPerformanceData* data = Find(carName, type, subType);
            if (!data) {
                text += "-,";
                continue;
            }
            // The time comes first: 10.237 s at 131.46 km/h gives 10.24 and 131.5.
            text += fmt::format(
                "{}/{},", base::FormatGeneral(RemoveDecimals(data->bestTime, kTimeDecimals)),
                base::FormatGeneral(RemoveDecimals(data->maxSpeed, kSpeedDecimals)));
        }
        text += '\n';
    }
    return text;
}

base::Result<> PerformanceHolder::ExportData(const std::filesystem::path& folder) const
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return base::Failure{fmt::format("cannot make {}: {}", folder.string(), error.message())};
    for (const ExportFile& file : kExportFiles) {
        const std::filesystem::path path = folder / file.fileName;
        // The flush pushes buffered text out before the stream is tested, so a late write error is
        // noticed too. A failure ends the export, and files written earlier stay.
        if (!(std::ofstream(path) << ExportText(file.type) << std::flush)) {
            return base::Failure{fmt::format("cannot write {}", path.string())};
        }
    }
    return {};
}

void PerformanceHolder::SaveData(engine::SaveFile& save) const
{
    save.Write(kSaveKey, base::ToJson(*this));
}

base::Result<> PerformanceHolder::LoadData(engine::SaveFile& save)
{
    // Parsing goes into a separate table, so a failed read leaves this one untouched.
    std::optional<PerformanceHolder> loaded;
    save.Read(kSaveKey, [&](std::string_view json) {
        auto read = base::FromJson<PerformanceHolder>(json);
        if (read) loaded = std::move(*read);
        return static_cast<bool>(read);
    });
    if (!loaded) return base::Failure{fmt::format("no readable \"{}\" in the save", kSaveKey)};
    *this = std::move(*loaded);
    return {};
}

float PerformanceHolder::RemoveDecimals(float number, int numberOfDecimals)
{
    // With one decimal, 0.25 scales to 2.5 and comes back as 0.2, while 0.75 scales to 7.5 and
    // gives 0.8.
    const float scale = numberOfDecimals == kTimeDecimals ? 100.f : 10.f;
    // The default rounding mode sends exact halves to the even neighbour.
    return std::nearbyint(number * scale) / scale;
}

}  // namespace tools
