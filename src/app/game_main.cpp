/*
 * Runs the game from its command line: the options fill a GameOptions, the chosen scene is loaded,
 * and the game's loop supplies the exit code. Defaults are set in main before parsing, as the
 * parser overwrites only what was given. A std::exception thrown while parsing or playing ends in
 * main as one line on stderr and exit code 1.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/window_size.h"
#include "base/log.h"
#include "engine/scene/scenes.h"

namespace {

/// Lets through only addresses that a connection could be made to.
CLI::Validator ServerAddress(std::vector<std::string> schemes)
{
    // The schemes are captured by copy, because the validator outlives this function's argument.
    // An empty result means the address is accepted.
    const auto check = [schemes](const std::string& address) -> std::string {
        for (const std::string& scheme : schemes) {
            const std::string start = scheme + "://";
            if (address.starts_with(start) && address.size() > start.size()) return {};
        }
        return fmt::format("\"{}\" is not a server address, such as http://HOST:8402", address);
    };
    return CLI::Validator(check, "URL");
}

int Play(const app::GameOptions& options, const std::string& scene)
{
    // Tested before the game is built, so a mistyped name fails early.
    if (!engine::scenes::Exists(scene)) throw std::runtime_error("no such scene: " + scene);
    app::Game game(options);
    base::log::AlsoWriteTo(options.dataFolder / "holeshot.log");
    engine::scenes::LoadUncovered(scene);
    return game.Runtime().Run();
}

}  // namespace

int main(int argc, char** argv)
{
    app::GameOptions options{.dataFolder = engine::Storage::DefaultFolder(), .usesDesktop = true};
    std::string scene(app::kBootScene);
    std::string size = "1280x720";

    CLI::App commandLine("Holeshot, a street and drag-racing game.", "holeshot");
    commandLine.set_version_flag("--version", "Holeshot " HOLESHOT_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder,
                           "Folder for the save and the settings");
    commandLine.add_option("--server", options.server, "Address of the server to play online on")
        ->check(ServerAddress({"http", "https"}));
    commandLine
        .add_option("--room-server", options.roomServer,
                    "Address of another server for the rooms of online races")
        ->check(ServerAddress({"http", "https", "ws", "wss"}));
    commandLine.add_flag("--allow-insecure-server", options.allowInsecureServer,
                         "Allow an unencrypted connection to a server on another machine");
    commandLine.add_option("--scene", scene, "Scene to start in");
    commandLine.add_flag("--fullscreen", options.runtime.fullscreen, "Fill the screen");
    commandLine.add_option("--size", size, "Size of the window, as WIDTHxHEIGHT");

    try {
        commandLine.parse(argc, argv);
        // Inside the try block, so that a bad size is reported like any other bad option.
        options.runtime.size = app::ParseWindowSize(size);
        return Play(options, scene);
    } catch (const CLI::Success& request) {
        // Requests for --help and --version arrive as exceptions too. They are caught ahead of
        // std::exception, their base, or asking for help would count as an error.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot: {}\n", error.what());
        return 1;
    }
}
