#include <QGuiApplication>

#include <fmt/core.h>

#include "base/content.h"
#include "forge/art/job.h"

int main(int argc, char** argv)
{
    const auto& jobs = forge::Jobs();
    const auto job = argc == 2 ? jobs.find(argv[1]) : jobs.end();
    if (job == jobs.end()) {
        fmt::print(stderr, "usage: holeshot-forge JOB\n");
        for (const auto& [name, run] : jobs) {
            fmt::print(stderr, "  {}\n", name);
        }
        return 2;
    }

    // Jobs paint and set text, which needs an application; only those that render 3D need a
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        job->second(base::GeneratedFolder());
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot-forge: {}\n", error.what());
        return 1;
    }
    return 0;
}
