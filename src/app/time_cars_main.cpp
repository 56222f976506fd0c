/*
 * Writes the table of reference times for the stock cars, by default into the content folder, and
 * returns 1 with a message if that fails.
 */
#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>

#include "base/content.h"
#include "forge/definitions/cars/reference_times.h"

namespace {

base::Result<> WriteReferenceTimes(const std::filesystem::path& file)
{
    try {
        // Timed before the file is opened, because opening empties it: a failure here leaves the
        // old table intact.
        const auto text = forge::TimeEveryModel(forge::CarTables());
        if (!text) return base::Failure{text.Error()};
        // The flush brings write errors, such as a full disk, to light before the stream is
        // tested.
        if (std::ofstream(file) << *text << std::flush) return {};
        return base::Failure{fmt::format("cannot write {}", file.string())};
    } catch (const base::ContentError& error) {
        return base::Failure{error.what()};
    }
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app("Times every stock car with the simulation, for its points, class and price.");
    std::string file = base::ContentFolder() / "data/cars" / forge::kReferenceTimesFile;
    app.add_option("-o,--output", file, "The table to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto written = WriteReferenceTimes(file);
    if (!written) fmt::print(stderr, "{}\n", written.Error());
    return written ? 0 : 1;
}
