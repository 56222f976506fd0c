/*
 * Times car models on the balancing strip and writes the results as tables, and on request to a
 * save file as well. The command line fills the options, the chosen models become helpers, and one
 * call times them all. Failures travel back as results to main, which prints them and turns them
 * into the exit code.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/content.h"
#include "engine/storage/save_file.h"
#include "forge/definitions/cars/car_tables.h"
#include "tools/balancing/strip_plan.h"

namespace {

struct Options {
    std::filesystem::path output = "CarCreatorData";
    std::vector<std::string> cars;
    std::filesystem::path save;
};

base::Result<std::vector<tools::Helper>> ChosenModels(const Options& options)
{
    std::vector<tools::Helper> helpers;
    // No names means every model in the car tables, and the loop over names below then has nothing
    // to do.
    if (options.cars.empty()) {
        for (const auto& [carName, row] : forge::CarTables().models) {
            helpers.push_back(tools::Helper::Of(carName));
        }
    }
    for (const std::string& name : options.cars) {
        const auto carName = base::EnumFromName<cars::CarName>(name);
        // One unknown name fails the whole request before anything is timed. A name given twice
        // adds two helpers.
        if (!carName) return base::Failure{fmt::format("no such model: {}", name)};
        helpers.push_back(tools::Helper::Of(*carName));
    }
    return helpers;
}

base::Result<> Balance(const Options& options)
{
    try {
        const auto helpers = ChosenModels(options);
        if (!helpers) return base::Failure{helpers.Error()};
        const auto results = tools::TimeEveryLane(*helpers, tools::DefaultRunOrder());
        // The export comes before the save file is opened, so a failed export leaves the save
        // untouched.
        if (const auto exported = results.table.ExportData(options.output); !exported)
            return exported;
        fmt::print("{} models timed; the five tables are in {}\n", helpers->size(),
                   options.output.string());
        if (!options.save.empty()) {
            engine::SaveFile save(options.save);
            results.table.SaveData(save);
        }
        // The tables are written all the same, but they have holes where no time should be missing.
        if (results.leftOut == 0) return {};
        // Reached only after the tables and any save have been written, so exit code 1 can still
        // come with usable output.
        return base::Failure{fmt::format(
            "{} of the builds were left out ({} cars in all), each named above; the tables hold "
            "the others",
            results.leftOut, results.cars)};
    } catch (const base::ContentError& error) {
        return base::Failure{error.what()};
    }
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app(
        "Times every model in every build on the balancing strip, and exports the times "
        "as one CSV table for each distance.");
    Options options;
    app.add_option("-o,--output", options.output, "Folder for the five tables")
        ->capture_default_str();
    app.add_option("--car", options.cars, "A model to time (all of them if none is named)");
    app.add_option("--save", options.save, "Also keep the results in this save file");
    // The macro returns from main itself on a bad argument or a request for help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    const auto balanced = Balance(options);
    if (!balanced) fmt::print(stderr, "{}\n", balanced.Error());
    return balanced ? 0 : 1;
}
