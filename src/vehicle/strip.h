#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/result.h"
#include "vehicle/settings.h"
#include "vehicle/units.h"
#include "vehicle/vehicle.h"

namespace vehicle {

/// The timed distances of a drag strip, nearest first.
enum class Mark { SixtyFeet, EighthMile, QuarterMile, HalfMile, Mile };

constexpr std::array kMarkMetres{60 * kMetresPerFoot, kMetresPerMile / 8, kMetresPerMile / 4,
                                 kMetresPerMile / 2, kMetresPerMile};

/// How a car is driven down the strip. The default is a perfect run.
struct Driver {
    float reactionTime = 0;     ///< From the start of the clock to the launch (s).
    float launchRpmOffset = 0;  ///< From the peak-power rpm.
    float shiftRpmOffset = 0;   ///< From the peak-power rpm; at most the limiter is reached.
    /// Leaves the shifts to the gearbox and its upshift rpm.
    bool automatic = false;
    /// When the nitro is fired, on the clock (s); never, when empty.
    std::optional<float> nitroTime = 0.f;

    /// From 0, a beginner who dozes, bogs down and shifts early, to 1, perfect.
    static Driver WithSkill(float skill);
    /// As the game's opponents drive: off the limiter, with an automatic gearbox.
    static Driver Opponent(float reactionTime = 0);
};

/// What is timed, and how.
struct Strip {
    Mark finish = Mark::Mile;
    float rollout = 0;  ///< The clock is reset after the car has moved this far (m).
    float step = kStepSeconds;
};

/// The clock and the speed at one mark.
struct Split {
    float time = 0;   ///< s.
    float speed = 0;  ///< m/s.

    float Kmh() const { return speed * kKmhPerMetrePerSecond; }
};

/// The time slip of one run.
struct TimeSlip {
    std::array<Split, kMarkMetres.size()> splits{};  ///< Zero for the marks beyond the finish.
    float simulatedSeconds = 0;                      ///< Staging included.
    std::uint64_t stateHash = 0;

    const Split& At(Mark mark) const { return splits[static_cast<size_t>(mark)]; }
};

/// Stages a car, launches it and drives it to the finish, with no scene and no sound. Fails
/// for unusable settings, and for a car too slow to get there.
base::Result<TimeSlip> RunStrip(Settings settings, const Driver& driver = {},
                                const Strip& strip = {});

}  // namespace vehicle
