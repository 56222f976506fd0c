#pragma once

#include <cstdint>

namespace cars {
struct BoughtCar;
}

namespace core {
enum class RaceLength : std::int32_t;
}  // namespace core

namespace bench {

/// How one race went.
struct RaceResult {
    bool win = false;
    float rivalSeconds = 0;
};

/// A person at the wheel, who drives a little differently in every race.
struct Racing {
    float skill = 0;  ///< As for `vehicle::Driver::WithSkill`.

    /// The time that this driver expects of the car.
    float UsualSeconds(const cars::BoughtCar& car, core::RaceLength length,
                       bool manualLaunch = false) const;

    /// Runs the race that `race::RaceBuilder` holds, and takes its reward without an ad.
    RaceResult Run() const;
};

}  // namespace bench
