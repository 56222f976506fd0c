#include <cstdlib>

#include "bench.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/scene_names.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "support/driver.h"

namespace {

constexpr int kReturns = 5;
constexpr int kFrames = 60;

/// Loads the hub up to its first picture: at the start of the game, and on later returns.
void TimeHub()
{
    const bool windowless = std::getenv("DISPLAY") == nullptr;
    support::Driver driver({.game = {.runtime = {.windowless = windowless, .stepped = true}}});
    core::Profile& profile = core::Player().GetProfile();
    profile.tutorialComplete = true;
    profile.dailyReward.nextRewardDate = core::TicksFromNow(std::chrono::days(1));
    core::Player().AdNewCar(cars::PrepareCar(cars::CarName::A_RS5, {}), "BENCH", true);

    const auto median = [&](int count, auto work) {
        std::vector<double> times;
        std::generate_n(std::back_inserter(times), count, [&] {
            return bench::Milliseconds([&] {
                work();
                driver.Runtime().Draw();
            });
        });
        return bench::Percentile(times, 0.5);
    };
    const auto load = [&] { driver.LoadScene(core::SceneNames::MAIN_SCENE); };
    bench::Report("first_load_ms", median(1, load), "ms");
    bench::Report("return_ms", median(kReturns, load), "ms");
    bench::Report("frame_ms", median(kFrames, [&] { driver.RunFrames(); }), "ms");
}

const bench::Registration registration("hub", "Loads and draws the hub", TimeHub);

}  // namespace
