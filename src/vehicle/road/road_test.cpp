/*
 * Compares simulated quarter miles with published ones. Each table row becomes a RoadCar,
 * TypicalSettings completes it, and RunStrip drives it; the results keep the order of the table.
 * SortedErrors then reduces them to bare error sizes.
 */
#include "vehicle/road/road_test.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/table.h"
#include "vehicle/road/road_car.h"
#include "vehicle/strip.h"

namespace vehicle {
namespace {

// Looks up a cell by its exact text, so "fwd" does not match "FWD". The last line dereferences the
// iterator, so it depends on Fail not returning. Callers name T because it cannot be deduced from
// a braced list.
template <class T>
T Choose(const base::TableRow& row, std::string_view column,
         const std::map<std::string, T>& choices)
{
    const auto choice = choices.find(row.Text(column));
    if (choice == choices.end()) row.Fail(column, "is not a known kind");
    return choice->second;
}

RoadCar ReadCar(const base::TableRow& row)
{
    return {.torqueBias = Choose<float>(
                row, "drive",
                {{"FWD", kFrontWheelDrive}, {"RWD", kRearWheelDrive}, {"AWD", kAllWheelDrive}}),
            .motor = Choose<Motor>(row, "motor",
                                   {{"petrol", Motor::Petrol},
                                    {"petrol turbo", Motor::TurboPetrol},
                                    {"diesel", Motor::Diesel},
                                    {"electric", Motor::Electric}}),
            .mass = row.Get<float>("mass_kg"),
            .power = row.Get<float>("power_hp") * kKilowattsPerHorsepower};
}

}  // namespace

std::vector<RoadTest> RunRoadTests()
{
    std::vector<RoadTest> tests;
    for (const base::TableRow& row : base::LoadTable("data/vehicle/road_cars.csv")) {
        // The one-foot rollout follows the custom of drag strips, where the clock starts only
        // after the car has moved a little.
        const auto slip = RunStrip(TypicalSettings(ReadCar(row)), {},
                                   {.finish = Mark::QuarterMile, .rollout = kMetresPerFoot});
        // A car that cannot be simulated is reported against its row, and its slip must not be
        // read below.
        if (!slip) row.Fail("car", slip.Error());
        const Split& finish = slip->At(Mark::QuarterMile);
        tests.push_back({.car = row.Text("car"),
                         .publishedTime = row.Get<float>("quarter_mile_s"),
                         .simulatedTime = finish.time,
                         .publishedTrapMph = row.Get<float>("trap_mph"),
                         .simulatedTrapMph = finish.speed * kMphPerMetrePerSecond});
    }
    return tests;
}

// Each test adds two entries, so time and trap errors are mixed and can't be traced back to a car.
// The sign is dropped before sorting: errors of -3 and 2 become 2, 3. No tests give an empty list.
std::vector<float> SortedErrors(const std::vector<RoadTest>& tests)
{
    std::vector<float> errors;
    for (const RoadTest& test : tests) {
        errors.push_back(std::abs(test.TimeError()));
        errors.push_back(std::abs(test.TrapError()));
    }
    std::ranges::sort(errors);
    return errors;
}

}  // namespace vehicle
