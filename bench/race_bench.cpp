#include <numeric>

#include "bench.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "race/control/race_controller.h"
#include "support/driver.h"
#include "support/race_driver.h"

namespace {

constexpr int kFramesPerSecond = 60;

/// A half mile with nitro on both sides, timed from the start to the finish. Each sample is one
/// whole step of the game: both cars, the rules, the cameras and the layouts. The driver's own work
/// between steps, reading the screen and waiting for the server, is left out.
void TimeRace()
{
    std::vector<double> frames;
    std::chrono::steady_clock::time_point stepStart;
    const auto running = [] {
        const race::RaceController* race = race::RaceController::Instance();
        return race && race->IsRunning();
    };
    support::Driver driver({.framesPerSecond = kFramesPerSecond,
                            .beforeFrame = [&] { stepStart = std::chrono::steady_clock::now(); },
                            .afterFrame =
                                [&] {
                                    const std::chrono::duration<double, std::milli> step =
                                        std::chrono::steady_clock::now() - stepStart;
                                    if (running()) frames.push_back(step.count());
                                }});
    core::Player().GetProfile().tutorialComplete = true;
    core::Player().AdNewCar(cars::PrepareCar(cars::CarName::A_RS5, {}), "BENCH", true);
    support::SetUpRace({.length = core::RaceLength::Half_Mile,
                        .rival = cars::CarName::D_ChargerNew,
                        .nitro = true});
    driver.LoadScene(core::SceneNames::CITY_NIGHT);
    support::DriveRace(driver, 1,
                       [] { return race::RaceController::Required().player.finishRace; });

    const auto count = static_cast<double>(frames.size());
    bench::Report("frames", count, "frames");
    bench::Report("logic_ms", bench::Percentile(frames, 0.5), "ms");
    bench::Report("logic_mean_ms", std::reduce(frames.begin(), frames.end()) / count, "ms");
    bench::Report("logic_p99_ms", bench::Percentile(frames, 0.99), "ms");
}

const bench::Registration registration("race", "Plays a race without drawing it", TimeRace);

}  // namespace
