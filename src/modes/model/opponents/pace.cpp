/*
 * Times cars on the simulated strip and turns the times into paces that can be compared across
 * race lengths. Run performs the simulation, SecondsAt reads a mark from its slip, and PaceOf
 * scales the seconds with the fit of that length. A failed run counts as infinite seconds, and its
 * pace is infinite too.
 */
#include "modes/model/opponents/pace.h"

#include <cmath>
#include <limits>

#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/bought_car.h"
#include "cars/model/owned/car_settings.h"
#include "vehicle/strip.h"

namespace modes {
namespace {

using core::RaceLength;
using vehicle::Mark;

constexpr float kOpponentNitroSeconds = 1;
constexpr float kReferencePace = 12;

/// How the stock models' times over a length follow their quarter miles.
struct LengthFit {
    Mark mark;
    float referenceSeconds;  ///< Of a car with the reference pace.
    float exponent;
};

// Indexed by RaceLength, so the rows must keep that enum's order.
constexpr std::array<LengthFit, 4> kFits{{{Mark::EighthMile, 7.92f, 0.94f},
                                          {Mark::QuarterMile, 12, 1},
                                          {Mark::HalfMile, 18.6f, 1.05f},
                                          {Mark::Mile, 29.7f, 1.1f}}};

Mark MarkOf(RaceLength length)
{
    return kFits.at(base::Index(length)).mark;
}

base::Result<vehicle::TimeSlip> Run(const cars::BoughtCar& car, bool player,
                                    const vehicle::Driver& driver, RaceLength length)
{
    return vehicle::RunStrip(cars::RaceSettings(cars::LoadCarDefinition(car.carName), car, player),
                             driver, {.finish = MarkOf(length)});
}

base::Result<vehicle::TimeSlip> RunOpponent(const cars::BoughtCar& car, RaceLength length,
                                            float reactionTime)
{
    vehicle::Driver driver = vehicle::Driver::Opponent(reactionTime);
    driver.nitroTime = kOpponentNitroSeconds;
    return Run(car, false, driver, length);
}

float SecondsAt(const base::Result<vehicle::TimeSlip>& slip, RaceLength length)
{
    return slip ? slip->At(MarkOf(length)).time : std::numeric_limits<float>::infinity();
}

}  // namespace

float PlayerSeconds(const cars::BoughtCar& car, RaceLength length, const vehicle::Driver& driver)
{
    return SecondsAt(Run(car, true, driver, length), length);
}

float OpponentSeconds(const cars::BoughtCar& car, RaceLength length, float reactionTime)
{
    return SecondsAt(RunOpponent(car, length, reactionTime), length);
}

float PaceOf(float seconds, RaceLength length)
{
    const LengthFit& fit = kFits.at(base::Index(length));
    // Inverts seconds = reference * (pace / 12) ^ exponent. Over a half mile 18.6 s gives 12; over
    // a quarter mile, where the exponent is 1, 13.5 s stays 13.5.
    return kReferencePace * std::pow(seconds / fit.referenceSeconds, 1 / fit.exponent);
}

float OpponentPace(const cars::BoughtCar& car, std::optional<RaceLength> length)
{
    if (length) return PaceOf(OpponentSeconds(car, *length), *length);
    // One run to the longest mark also passes the shorter ones, so a single slip serves all four
    // lengths. If the run fails, the mean is infinite.
    const auto slip = RunOpponent(car, RaceLength::One_Mile, 0);
    float sum = 0;
    for (const RaceLength each : base::EnumValues<RaceLength>()) {
        sum += PaceOf(SecondsAt(slip, each), each);
    }
    return sum / kFits.size();
}

}  // namespace modes
