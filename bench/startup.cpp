#include <unistd.h>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "base/text.h"
#include "bench.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scenes.h"
#include "support/driver.h"
#include "support/race_driver.h"
#include "support/screen_reader.h"
#include "support/temporary_folder.h"

namespace bench {
namespace {

using core::SceneNames;

constexpr std::string_view kMaps[] = {SceneNames::CITY_NIGHT, SceneNames::DESERT_SCENE,
                                      SceneNames::AIRPORT_SCENE, SceneNames::PORT_SCENE};
constexpr std::string_view kRooms[] = {SceneNames::SHOWROOM, SceneNames::CHANGE_CAR,
                                       SceneNames::UPGRADE_CAR, SceneNames::MULTIPLE_GARAGE};
constexpr std::chrono::microseconds kFramePeriod(1'000'000 / 30);
constexpr int kRaces = 50;
/// Memory does not depend on the frame rate, and fifty races at the full one take half an hour.
constexpr int kStepsPerDrawnFrame = 20;

/// The kernel counts this in hundredths of a second, and so errs upwards by as much.
double MillisecondsSinceProcessStart()
{
    constexpr int kFieldsFromNameToStartTime = 20;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');
    for (int count = 0; count < kFieldsFromNameToStartTime; ++count)
        stat >> field;

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double start = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) - start) * 1000 + double(now.tv_nsec) / 1e6;
}

/// "VmRSS:" is the resident memory now, and "VmHWM:" the most there has been.
double Megabytes(std::string_view label)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != label;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The game in a window, from its start, with a save on disk.
class Sitting {
public:
    Sitting() : driver({.game = {.dataFolder = data.Path(), .runtime = {.stepped = true}}})
    {
        engine::OpenAudioDevice();
        engine::scenes::LoadUncovered(app::kBootScene);
        Frame();
        Report("first_frame_ms", MillisecondsSinceProcessStart(), "ms");

        core::Player().GetProfile().tutorialComplete = true;
        core::Player().AdNewCar(cars::PrepareCar(cars::CarName::A_RS5, {}), "BENCH", true);
        // The logo plays in real time, because the game works in the background meanwhile.
        for (auto due = std::chrono::steady_clock::now(); !engine::scenes::IsLoading();) {
            Frame();
            std::this_thread::sleep_until(due += kFramePeriod);
        }
        Time(SceneNames::MAIN_SCENE);
    }

    /// Every scene once, each from the hub and back.
    void VisitAll()
    {
        for (size_t race = 0; race < std::size(kMaps); ++race)
            Race();
        for (const std::string_view room : kRooms) {
            Time(room);
            Time(SceneNames::MAIN_SCENE);
        }
    }

    /// On the next map, against the next model.
    void Race()
    {
        const auto models = base::EnumValues<cars::CarName>();
        ++races;
        support::SetUpRace({.rival = models[races * 3 % models.size()], .nitro = true});
        Time(kMaps[races % std::size(kMaps)]);

        int steps = 0;
        support::DriveRace(driver, 1, [&] {
            if (++steps % kStepsPerDrawnFrame == 0) driver.Runtime().Draw();
            return false;
        });
        for (const char* button : {"Finish_Race > nextButton", "Finish_Race > claimButton"}) {
            driver.Tap(button);
            driver.Runtime().Draw();
        }
        driver.RunUntil("the way to the hub", [this] {
            if (const auto close = support::PressPointOf("CloseAd")) driver.TapAt(*close);
            return engine::scenes::IsLoading();
        });
        Time(SceneNames::MAIN_SCENE);
    }

    void Finish()
    {
        if (const auto errors = driver.TakeErrors(); !errors.empty()) {
            throw std::runtime_error(errors.front());
        }
        double worst = 0;
        for (const auto& [scene, times] : changes) {
            const std::string name = base::ToLower(scene);
            Report(name + "_first_ms", times.front(), "ms");
            if (times.size() > 1) Report(name + "_median_ms", Percentile(times, 0.5), "ms");
            worst = std::max(worst, std::ranges::max(times));
        }
        Report("scene_change_ms", worst, "ms");
        Report("peak_mb", Megabytes("VmHWM:"), "MB");
    }

private:
    void Frame()
    {
        driver.RunFrames();
        driver.Runtime().Draw();
    }

    /// From the request until the scene has been drawn without the loading screen.
    void Time(std::string_view scene)
    {
        changes[scene].push_back(Milliseconds([&] {
            engine::scenes::Load(scene);
            while (engine::scenes::IsLoading())
                Frame();
        }));
        if (engine::scenes::CurrentName() != scene) {
            throw std::runtime_error(fmt::format("the game did not go to {}", scene));
        }
    }

    support::TemporaryFolder data;
    support::Driver driver;
    std::map<std::string_view, std::vector<double>> changes;  ///< ms
    size_t races = 0;
};

void VisitScenes()
{
    Sitting sitting;
    sitting.VisitAll();
    sitting.Finish();
}

void RaceOn()
{
    Sitting sitting;
    sitting.VisitAll();
    // Both readings are taken in the hub after a race.
    sitting.Race();
    const double before = Megabytes("VmRSS:");
    for (int race = 0; race < kRaces; ++race)
        sitting.Race();
    const double after = Megabytes("VmRSS:");
    sitting.Finish();
    Report("growth_mb", after - before, "MB");
}

/// Runs another measurement as a process of its own, and passes its lines on.
void Relay(std::string_view name, std::string_view prefix)
{
    const std::string command = fmt::format("/proc/{}/exe {}", getpid(), name);
    std::FILE* lines = popen(command.c_str(), "r");
    if (!lines) throw std::runtime_error("cannot start " + command);
    for (char line[200]; std::fgets(line, sizeof line, lines);)
        fmt::print("{}{}", prefix, line);
    std::fflush(stdout);
    if (pclose(lines) != 0) throw std::runtime_error(fmt::format("{} failed", name));
}

/// The first run finds no compiled QML, shaders or font list on disk; the second finds its own.
void MeasureStartUp()
{
    const support::TemporaryFolder caches;
    setenv("XDG_CACHE_HOME", caches.Path().c_str(), 1);
    Relay("scenes", "cold_");
    Relay("long-play", "");
}

const Registration kScenes("scenes", "first frame and a visit to every scene (needs a display)",
                           VisitScenes);
const Registration kLongPlay("long-play", "`scenes`, then fifty races (needs a display)", RaceOn);
const Registration kStartUp("startup",
                            "`scenes` with empty caches, then `long-play` (needs a display)",
                            MeasureStartUp);

}  // namespace
}  // namespace bench
