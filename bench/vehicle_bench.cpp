/*
 * Offers two measurements to the bench program: how far simulated quarter miles stray from
 * published ones, and how fast the simulation runs. The two constant objects at the end tie each
 * function to a name and a description. The functions share no state, so either can run without
 * the other.
 */
#include <algorithm>
#include <string>

#include "bench.h"
#include "vehicle/road/road_car.h"
#include "vehicle/road/road_test.h"
#include "vehicle/strip.h"

namespace {

void CompareRoadCars()
{
    const auto tests = vehicle::RunRoadTests();
    for (const vehicle::RoadTest& test : tests) {
        std::string name = test.car;
        // Model names may contain spaces, and underscores keep each metric name a single word.
        std::ranges::replace(name, ' ', '_');
        bench::Report(name + ".published_time", test.publishedTime, "s");
        bench::Report(name + ".simulated_time", test.simulatedTime, "s");
        bench::Report(name + ".time_error", test.TimeError(), "%");
        bench::Report(name + ".published_trap", test.publishedTrapMph, "mph");
        bench::Report(name + ".simulated_trap", test.simulatedTrapMph, "mph");
        bench::Report(name + ".trap_error", test.TrapError(), "%");
    }
    const auto errors = vehicle::SortedErrors(tests);
    // With an even count this takes the upper of the two middle errors: of four, index 2, the
    // third. An empty list makes at() throw, so back() is never called on one.
    bench::Report("median_error", errors.at(errors.size() / 2), "%");
    bench::Report("worst_error", errors.back(), "%");
}

void TimeSimulation()
{
    constexpr int kRuns = 200;
    const auto car =
        vehicle::TypicalSettings({vehicle::kAllWheelDrive, vehicle::Motor::TurboPetrol, 1500, 300});
    double simulatedSeconds = 0;
    const double milliseconds = bench::Milliseconds([&] {
        for (int run = 0; run < kRuns; ++run) {
            simulatedSeconds += vehicle::RunStrip(car)->simulatedSeconds;
        }
    });
    bench::Report("mile_run", milliseconds / kRuns, "ms");
    // The factor 1000 brings simulated seconds to milliseconds: 200 runs of 15 s are 3,000,000 ms,
    // and if they took 600 ms the factor is 5000.
    bench::Report("realtime_factor", 1000 * simulatedSeconds / milliseconds, "x");
}

const bench::Registration roadCars("road-cars", "simulated against published quarter miles",
                                   CompareRoadCars);
const bench::Registration simulation("simulation", "speed of the car simulation on one core",
                                     TimeSimulation);

}  // namespace
