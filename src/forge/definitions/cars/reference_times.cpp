#include "forge/definitions/cars/reference_times.h"

#include <array>

#include "cars/model/owned/car_settings.h"
#include "forge/definitions/cars/model_expansion.h"
#include "vehicle/strip.h"

namespace forge {
namespace {

/// Start the names of the two columns of each of cars::kTimedDistances.
constexpr std::array<std::string_view, cars::kTimedDistances.size()> kDistanceNames{
    "sixtyFeet", "eighth", "quarter", "half", "mile"};

constexpr std::string_view kPreface =
    "# Each stock model's perfect run, in seconds and km/h. Do not edit: `holeshot-time-cars`\n"
    "# makes this table with the simulation, from the other tables of this folder.\n";

}  // namespace

ReferenceTimes ReadReferenceTimes(const base::Table& table)
{
    auto times = ReadKeyed<cars::CarName>(table, "car", [](const base::TableRow& row) {
        cars::PerformanceMap run;
        for (std::size_t i = 0; i < kDistanceNames.size(); ++i) {
            const std::string name(kDistanceNames[i]);
            run[cars::kTimedDistances[i]] = {.maxSpeed = row.GetInRange(name + "Speed", 1.f, 999.f),
                                             .bestTime = row.GetInRange(name + "Time", 0.5f, 99.f)};
        }
        return run;
    });
    RequireEveryModel(times, table);
    return times;
}

base::Result<std::string> TimeEveryModel(const CarTables& tables)
{
    std::string text = fmt::format("{}car", kPreface);
    for (const std::string_view name : kDistanceNames) {
        text += fmt::format(",{0}Time,{0}Speed", name);
    }
    for (const auto& [name, row] : tables.models) {
        const cars::CarDefinition model = ExpandStockCar(row, tables);
        const auto slip = vehicle::RunStrip(cars::TemplateSettings(model));
        if (!slip) return base::Failure{fmt::format("{}: {}", name, slip.Error())};

        text += fmt::format("\n{}", name);
        for (const vehicle::Split& split : slip->splits) {
            text += fmt::format(",{:.2f},{:.1f}", split.time, split.Kmh());
        }
    }
    return text + '\n';
}

}  // namespace forge
