/*
 * Reads car records from JSON, changes or checks them, and writes them back. The two InFile
 * operations share ChangeEveryCar, which reads the whole file, changes the cars in memory and
 * writes once at the end. An error before that point leaves the file as it was. CheckRecords works
 * on records already read and touches no file.
 */
#include "tools/authoring/authoring_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/content.h"
#include "base/json.h"
#include "base/text.h"

namespace tools {
namespace {

constexpr int kIndent = 2;

/// Calls `visit(name, tables)` for each list of value tables of a record.
template <class Record, class Visit>
void ForEachTableList(Record& record, Visit&& visit)
{
    // The lists are found by their type, so a new one in RECORD_FIELDS is visited without a change
    // here. Removing the const lets the same test serve const records, as in CheckRecords.
    base::ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        if constexpr (std::same_as<std::remove_const_t<Field>, std::vector<CarComponentHelper>>) {
            visit(name, field);
        }
    });
}

/// Reads the file, changes every car and writes the file back.
template <class Change>
base::Result<std::string> ChangeEveryCar(const std::filesystem::path& file, Change change)
{
    auto records = ReadAuthoringFile(file);
    if (!records) return base::Failure{records.Error()};
    std::string summary;
    for (CarCreatorData& car : records->carCreatorDatas) {
        summary += change(car) + "\n";
    }
    // Reached only when every change has returned; one that throws leaves the file untouched.
    if (const auto written = WriteAuthoringFile(file, *records); !written) {
        return base::Failure{written.Error()};
    }
    return summary;
}

}  // namespace

base::Result<CarCreatorDataHelper> ReadAuthoringFile(const std::filesystem::path& file)
{
    const std::optional<std::string> text = base::ReadFile(file);
    if (!text) return base::Failure{fmt::format("cannot read {}", file.string())};
    auto records = base::FromJson<CarCreatorDataHelper>(*text);
    if (!records) return base::Failure{fmt::format("{}: {}", file.string(), records.Error())};
    return records;
}

base::Result<> WriteAuthoringFile(const std::filesystem::path& file,
                                  const CarCreatorDataHelper& records)
{
    // Parsed again only to indent it: the numbers keep the shortest form that reads back.
    const std::string compact = base::ToJson(records, {.enumsByName = true});
    // ordered_json keeps the fields in the order of the record, where plain nlohmann::json would
    // sort them by name.
    const std::string text = nlohmann::ordered_json::parse(compact).dump(kIndent) + "\n";
    std::filesystem::path written = file;
    // Appended to the full name: cars.json is written as cars.json.new in the same folder, so the
    // rename stays on one file system.
    written += ".new";
    // The flush makes a full disk show up here, before the old file is replaced. The stream is a
    // temporary, closed by the time of the rename.
    if (!(std::ofstream(written, std::ios::binary) << text << std::flush)) {
        return base::Failure{fmt::format("cannot write {}", written.string())};
    }
    std::error_code error;
    std::filesystem::rename(written, file, error);
    if (error)
        return base::Failure{fmt::format("cannot replace {}: {}", file.string(), error.message())};
    return {};
}

base::Result<std::string> ShowPowerInFile(const std::filesystem::path& file)
{
    return ChangeEveryCar(file, [](CarCreatorData& car) {
        car.ShowPower();
        return fmt::format("{}: {} hp stock, {} {} {} {} {} after stages 1 to 5", car.carName,
                           car.stockPower, car.stage1Power, car.stage2Power, car.stage3Power,
                           car.stage4Power, car.stage5Power);
    });
}

base::Result<std::string> PutStockValuesInFile(const std::filesystem::path& file)
{
    // A ContentError raised while a car is changed passes through ChangeEveryCar before it writes.
    try {
        return ChangeEveryCar(file, [](CarCreatorData& car) {
            return fmt::format("{}: {} stock values from its template", car.carName,
                               car.PutStockValues());
        });
    } catch (const base::ContentError& error) {
        return base::Failure{error.what()};
    }
}

std::string CheckRecords(const CarCreatorDataHelper& records)
{
    std::string report;
    for (const CarCreatorData& car : records.carCreatorDatas) {
        ForEachTableList(car, [&](std::string_view list, const auto& tables) {
            for (const CarComponentHelper& table : tables) {
                for (const ComponentStageData& row : table.componentStageData) {
                    const std::string stages = row.CheckValues();
                    // Skipped before the heading is added, so a consistent row leaves no trace.
                    if (stages.empty()) continue;
                    report += fmt::format("{} {} {} {}, over {} part{}:\n", car.carName, list,
                                          table.type, row.valueType, row.numberOfParts,
                                          row.numberOfParts == 1 ? "" : "s");
                    for (const std::string& stage : base::Split(stages, '\n')) {
                        // CheckValues ends each name but Stage 5 with a line break, so the split
                        // can yield an empty last piece.
                        if (!stage.empty()) report += fmt::format("    {}\n", stage);
                    }
                }
            }
        });
    }
    return report;
}

}  // namespace tools
