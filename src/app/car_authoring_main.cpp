/*
 * Command-line front end to the authoring records: one subcommand is chosen, it names one file,
 * and the matching tool function does the work. Text results go to standard output and errors to
 * standard error, with the outcome in the exit code.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tools/authoring/authoring_file.h"

namespace {

/// 0 when every row is consistent, 1 when a row is reported, 2 when the file cannot be read.
int Check(const std::filesystem::path& file)
{
    const auto records = tools::ReadAuthoringFile(file);
    if (!records) {
        fmt::print(stderr, "{}\n", records.Error());
        return 2;
    }
    const std::string report = tools::CheckRecords(*records);
    if (report.empty()) {
        fmt::print("Every stage step divides into its parts.\n");
        return 0;
    }
    fmt::print("{}", report);
    return 1;
}

// Shared by the subcommands that yield text. Unlike Check, it has a single failure code, 1.
int Print(const base::Result<std::string>& done)
{
    if (!done) {
        fmt::print(stderr, "{}\n", done.Error());
        return 1;
    }
    fmt::print("{}", *done);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app("Fills and checks the authoring records of the cars, kept as JSON files.");
    // Parsing fails unless exactly one subcommand is given.
    app.require_subcommand(1);
    std::filesystem::path file;
    // All the subcommands write to the same variable, which is harmless because only one of them
    // can be parsed in a run. The lambda returns the command so that it can be stored and queried
    // afterwards.
    const auto addFile = [&file](CLI::App* command) {
        command->add_option("FILE", file, "A file of car records")->required();
        return command;
    };
    CLI::App* showPower =
        addFile(app.add_subcommand("show-power", "Sums the engine's Power rows into hp per stage"));
    CLI::App* putStock = addFile(app.add_subcommand(
        "put-stock-values", "Copies each car's stock values from its simulation template"));
    CLI::App* check = addFile(app.add_subcommand(
        "check", "Names the stages whose step does not divide into the row's parts"));
    CLI11_PARSE(app, argc, argv);

    if (showPower->parsed()) return Print(tools::ShowPowerInFile(file));
    if (putStock->parsed()) return Print(tools::PutStockValuesInFile(file));
    return check->parsed() ? Check(file) : 1;
}
