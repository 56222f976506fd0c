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

/// One run down the strip, a step at a time, of a car that somebody else may show in a scene.
/// The car must be configured; the run measures from where it stands, along its heading.
class StripRun {
public:
    StripRun(Vehicle& car, const Driver& driver, const Strip& strip = {});

    /// Holds the engine at the driver's launch speed in neutral, as during a countdown.
    void Stage();
    /// Puts the car in gear at full throttle. The clock starts at the launch.
    void Launch();
    /// Drives on by one step, until the finish is reached. Fails for a car that has taken longer
    /// than any run may.
    base::Result<> Step();

    bool Finished() const { return nextMark > static_cast<size_t>(strip.finish); }
    /// The marks passed so far.
    size_t MarksPassed() const { return nextMark; }
    /// From the start of the clock (s).
    double Clock() const { return now.time; }
    /// Its splits, and its state hash once it has finished.
    const TimeSlip& Slip() const { return slip; }

private:
    /// The car's place at the end of a step.
    struct Sample {
        double time = 0;
        double distance = 0;
        float speed = 0;
    };

    double Distance() const;

    Vehicle& car;
    Driver driver;
    Strip strip;
    Pose start;
    TimeSlip slip;
    Sample now;
    float clockStart = 0;
    size_t nextMark = 0;
};

/// Sets the gearbox and the clutch as the driver wants them for a run.
void PrepareForStrip(Settings& settings, const Driver& driver);

/// Stages a car, launches it and drives it to the finish, with no scene and no sound. Fails
/// for unusable settings, and for a car too slow to get there.
base::Result<TimeSlip> RunStrip(Settings settings, const Driver& driver = {},
                                const Strip& strip = {});

}  // namespace vehicle
