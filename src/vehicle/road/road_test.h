#pragma once

#include <string>
#include <vector>

namespace vehicle {

/// A published quarter mile beside the simulation's, for a car set up by TypicalSettings.
struct RoadTest {
    std::string car;
    float publishedTime = 0;  ///< s.
    float simulatedTime = 0;
    float publishedTrapMph = 0;
    float simulatedTrapMph = 0;

    float TimeError() const { return 100 * (simulatedTime / publishedTime - 1); }        ///< %.
    float TrapError() const { return 100 * (simulatedTrapMph / publishedTrapMph - 1); }  ///< %.
};

/// Drives every car of content/data/vehicle/road_cars.csv.
std::vector<RoadTest> RunRoadTests();

/// The sizes of all time and trap errors, smallest first (%).
std::vector<float> SortedErrors(const std::vector<RoadTest>& tests);

}  // namespace vehicle
