#pragma once

#include <optional>

#include "core/model/race_options.h"

namespace cars {
struct BoughtCar;
}

namespace vehicle {
struct Driver;
}

// Opponents are balanced by the clock, because points say little about a built car. A pace is a
// time over any length, expressed as the quarter mile of the usual car that runs it (s).

namespace modes {

/// These two time a car in the simulation. One that never gets there takes forever.
float PlayerSeconds(const cars::BoughtCar& car, core::RaceLength length,
                    const vehicle::Driver& driver);
float OpponentSeconds(const cars::BoughtCar& car, core::RaceLength length, float reactionTime = 0);

float PaceOf(float seconds, core::RaceLength length);

/// Over one length, or else the mean over all four.
float OpponentPace(const cars::BoughtCar& car, std::optional<core::RaceLength> length = {});

}  // namespace modes
