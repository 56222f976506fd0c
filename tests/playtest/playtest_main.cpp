/*
 * Turns the command line into one set of options, which the parser fills in place, then plays
 * either a script or random journeys with them. A script goes to PlayParty or PlayJourney
 * according to its first line. The exit code is 0 only if every journey played succeeds.
 */
#include <CLI/CLI.hpp>

#include "app/window_size.h"
#include "base/random.h"
#include "playtest/command.h"
#include "playtest/journey.h"
#include "playtest/monkey.h"
#include "playtest/party.h"

int main(int argc, char** argv)
{
    playtest::JourneyOptions options;
    app::GameOptions& game = options.driver.game;
    std::filesystem::path file;
    std::string size = "1280x720";
    int monkeySteps = 0;
    bool window = false;
    bool richOnly = false;

    CLI::App commandLine("Plays a journey against the real game.", "holeshot-playtest");
    // Exactly one of the two must be given, so past the parsing an empty path means a monkey run.
    auto* what = commandLine.add_option_group("What to play")->require_option(1);
    what->add_option("journey", file, "A script");
    what->add_option("--monkey", monkeySteps,
                     "So many random actions, half from a new save and half from a rich one");
    commandLine.add_flag("--rich", richOnly,
                         "Play all the monkey's actions from the rich, signed-in save");
    commandLine.add_flag("--window", window, "Draw in a window, with 3D");
    commandLine.add_option("--size", size, "Size of the window, as WIDTHxHEIGHT");
    commandLine.add_option("--seed", options.driver.seed, "Seed of the game's random numbers");
    commandLine.add_option("--fps", options.driver.framesPerSecond, "Frames in a second of play")
        ->check(CLI::Range(5, 240));
    commandLine.add_option("--shots", options.screenshots.folder, "Folder for the screenshots");
    // Takes a single argument split at commas, so in `--shot-sizes 800x600,640x480 a.txt` the last
    // word is still the script.
    commandLine
        .add_option("--shot-sizes", options.screenshots.sizes,
                    "Take each screenshot at these sizes, separated by commas")
        ->delimiter(',')
        ->allow_extra_args(false);
    // A party replaces this folder and the server's address with its own for each player.
    commandLine.add_option("--data-dir", game.dataFolder, "Data folder to use and keep");
    commandLine.add_option("--server", game.server, "Address of the server to play online on");
    commandLine.footer("Commands:\n" + playtest::ListCommands());
    // Returns from main on a parse error or after `--help`.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        game.runtime.windowless = !window;
        game.runtime.size = app::ParseWindowSize(size);
        if (!file.empty()) {
            const auto lines = playtest::ReadScript(file);
            return (IsParty(lines) ? PlayParty(lines, options) : PlayJourney(lines, options)) ? 0
                                                                                              : 1;
        }
        // Must come before MonkeyJourney draws its random actions, for a seed to repeat them.
        base::SeedRandom(options.driver.seed);
        if (richOnly)
            return PlayJourney(playtest::MonkeyJourney(monkeySteps, true), options) ? 0 : 1;
        // Halves round down: 7 steps give 3 and 3. A failure in the first journey skips the
        // second.
        for (const bool rich : {false, true}) {
            if (!PlayJourney(playtest::MonkeyJourney(monkeySteps / 2, rich), options)) return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot-playtest: {}\n", error.what());
        return 1;
    }
}
