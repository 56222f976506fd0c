#pragma once

#include "base/ordered_map.h"
#include "base/record.h"
#include "cars/model/types/car_performance_type.h"

namespace cars {

/// A car's best run and its races over one distance.
struct CarPerformanceData {
    float maxSpeed = 0;  ///< At the line (km/h).
    float bestTime = 0;  ///< Seconds.
    int raceWin = 0;
    int raceLoose = 0;
    int totalRace = 0;

    RECORD_FIELDS(maxSpeed, bestTime, raceWin, raceLoose, totalRace)
};

using PerformanceMap = base::OrderedMap<CarPerformanceType, CarPerformanceData>;

/// The results of an owned car.
struct CarPerformance {
    PerformanceMap carPerformance;

    RECORD_FIELDS(carPerformance)
};

/// Seconds and km/h at one distance; -1 where there is no result.
struct PerformanceResult {
    float time = -1;
    float speed = -1;

    bool operator==(const PerformanceResult&) const = default;
};

}  // namespace cars
