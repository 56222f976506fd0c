/*
 * Splits a journey into stretches that each begin with a line that starts a game, and plays each
 * stretch in a forked process. The parent waits for one child before it makes the next, and stops
 * at the first that fails. The clock and the remembered words pass between children through a
 * file, which a child writes only once all its lines have succeeded.
 */
#include "playtest/journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <span>

#include "base/content.h"
#include "base/json.h"
#include "engine/scene/scenes.h"
#include "playtest/command.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

/// What one run of the game hands to the next.
struct Handover {
    base::DateTime clock;
    std::map<std::string, std::string> remembered;

    RECORD_FIELDS(clock, remembered)
};

constexpr char kFirstDevice[] = "first";

// Global because a signal handler gets nothing but the signal's number.
const Line* currentLine = nullptr;

bool StartsGame(const Line& line)
{
    return line.words[0] == "start" || line.words[0] == "restart" || line.words[0] == "device";
}

void Start(Play& play, const Arguments& words)
{
    play.driver.LoadScene(words.Count() > 0 ? words.Rest() : app::kBootScene);
}

const Command start("start", "[SCENE]", Start);
const Command restart("restart", "[SCENE]", Start);
// The device is chosen before the process that runs this line is made.
const Command device("device", "NAME", [](Play&, const Arguments&) {});

void NameLineOfCrash(int signal)
{
    if (currentLine) std::fprintf(stderr, "%s: crashed\n", currentLine->place.c_str());
    // Raising the signal again under its default action ends the process by that signal, so the
    // parent sees a failed status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void PlayLines(std::span<const Line> lines, Play& play)
{
    for (const Line& line : lines) {
        currentLine = &line;
        RunCommand(play, line.words);
        // Checked after every line, so that an error in the log is blamed on the line that caused
        // it.
        const auto errors = play.driver.TakeErrors();
        if (!errors.empty()) throw support::PlayError("the log has an error: " + errors.front());
    }
}

/// The body of one game process.
[[noreturn]] void RunGame(std::span<const Line> lines, JourneyOptions options,
                          const std::filesystem::path& handoverFile)
{
    std::signal(SIGSEGV, NameLineOfCrash);
    std::signal(SIGABRT, NameLineOfCrash);
    // The first game finds no file, and the empty text falls back to the start time from the
    // options.
    Handover handover = base::FromJson<Handover>(base::ReadFile(handoverFile).value_or(""))
                            .ValueOr({options.driver.start});
    options.driver.start = handover.clock;

    // Declared outside the try block so that the driver is still alive for the failure screenshot.
    std::optional<support::Driver> driver;
    int exitCode = 0;
    try {
        Play play{driver.emplace(options.driver), handover.remembered, options.screenshots};
        PlayLines(lines, play);
        driver->Network().Settle();
        handover.clock = base::UtcNow();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // _exit, which runs no destructors.
        std::ofstream(handoverFile) << base::ToJson(handover);
    } catch (const std::exception& error) {
        if (currentLine) fmt::print(stderr, "{}: {}\n", currentLine->place, currentLine->text);
        fmt::print(stderr, "{}\n", error.what());
        if (driver && !options.screenshots.folder.empty()) {
            driver->SaveScreenshot(options.screenshots.folder / "failure.png");
        }
        exitCode = 1;
    }
    // _exit does not flush the standard streams, so the messages above could be lost without this.
    std::fflush(nullptr);
    _exit(exitCode);
}

}  // namespace

bool PlayJourney(const std::vector<Line>& lines, JourneyOptions options)
{
    const support::TemporaryFolder scratch;
    app::GameOptions& gameOptions = options.driver.game;
    const std::filesystem::path firstFolder =
        gameOptions.dataFolder.empty() ? scratch.Path() / kFirstDevice : gameOptions.dataFolder;
    create_directories(firstFolder);
    // Stays with the first device's folder whichever device plays, so all devices meet the same
    // server data.
    gameOptions.serverFolder = firstFolder;
    const auto useDevice = [&](const std::string& name) {
        gameOptions.dataFolder = name == kFirstDevice ? firstFolder : scratch.Path() / name;
        options.driver.secretsFile = scratch.Path() / (name + ".secrets");
    };
    useDevice(kFirstDevice);

    for (auto first = lines.begin(); first != lines.end(); ++options.driver.seed) {
        // Searching from the second line keeps every stretch non-empty: "given player", "start",
        // "tap X", "restart" makes three processes, the second with two lines.
        const auto last = std::find_if(first + 1, lines.end(), StartsGame);
        if (first->words[0] == "device") useDevice(first->words.at(1));
        const pid_t game = fork();
        if (game == 0) RunGame({first, last}, options, scratch.Path() / "handover.json");
        int status = 0;
        // A status other than 0 covers both an exit code of 1 and death by a signal. A failed fork
        // is tested first, as waitpid would take -1 to mean any child.
        if (game < 0 || waitpid(game, &status, 0) < 0 || status != 0) return false;
        first = last;
    }
    return true;
}

}  // namespace playtest
