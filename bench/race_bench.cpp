#include <numeric>

#include "bench.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "race/control/race_controller.h"
#include "support/driver.h"
#include "support/race_driver.h"

namespace {

constexpr int kFramesPerSecond = 60;

/// A half mile with nitro on both sides, timed from the start to the finish. The time between two
/// looks of the driver is one whole frame: both cars, the rules, the cameras and the layouts.
void TimeRace()
{
    support::Driver driver({.framesPerSecond = kFramesPerSecond});
    core::Player().GetProfile().tutorialComplete = true;
    core::Player().AdNewCar(cars::PrepareCar(cars::CarName::A_RS5, {}), "BENCH", true);
    support::SetUpRace({.length = core::RaceLength::Half_Mile,
                        .rival = cars::CarName::D_ChargerNew,
                        .nitro = true});
    driver.LoadScene(core::SceneNames::CITY_NIGHT);

    std::vector<double> frames;
    auto last = std::chrono::steady_clock::now();
    support::DriveRace(driver, 1, [&] {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> frame = now - std::exchange(last, now);
        const race::RaceController& race = race::RaceController::Required();
        if (race.IsRunning()) frames.push_back(frame.count());
        return race.player.finishRace;
    });

    const auto count = static_cast<double>(frames.size());
    bench::Report("frames", count, "frames");
    bench::Report("logic_ms", bench::Percentile(frames, 0.5), "ms");
    bench::Report("logic_mean_ms", std::reduce(frames.begin(), frames.end()) / count, "ms");
    bench::Report("logic_p99_ms", bench::Percentile(frames, 0.99), "ms");
}

const bench::Registration registration("race", "Plays a race without drawing it", TimeRace);

}  // namespace
