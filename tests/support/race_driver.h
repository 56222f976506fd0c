#pragma once

#include <functional>
#include <optional>

#include "cars/model/types/car_name.h"
#include "core/model/race_options.h"

namespace support {

class Driver;

/// A race of the player's equipped car, set up without a menu.
struct RacePlan {
    core::GameType mode = core::GameType::QuickRace;
    core::RaceLength length = core::RaceLength::Qouarter_Mile;
    std::optional<cars::CarName> rival = cars::CarName::M_MX5o;  ///< In its stock form.
    bool manualLaunch = false;
    bool ticket = false;
    bool nitro = false;  ///< Both cars get a bottle.
};

/// Fills RaceBuilder. The rows pay 1000 and 3, 200, and 100 for a win; 300, 50, and 10 for a loss.
void SetUpRace(const RacePlan& plan);

/// Plays the race that is loading or under way, by its real controls, until the result is up, the
/// scene is left or `stop` holds. At skill 1 every launch and shift is perfect; at 0 the driver
/// dozes, bogs down, shifts far too soon and forgets the nitro.
void DriveRace(Driver& driver, float skill, const std::function<bool()>& stop = {});

}  // namespace support
