#pragma once

#include <optional>
#include <string>

#include "base/record.h"

namespace cars {
struct BoughtCar;
}

namespace online {

/// What an online race took from a car when it loaded, as the car had it before: its fuel and the
/// condition of the parts that a race wears. Nothing else of the car is kept, so nothing else can
/// be put back.
struct CarBeforeRace {
    std::string VIN;
    int fuellAmount = 0;  ///< Per cent.
    /// What was left of each part's durability.
    float engine = 0;
    float gearbox = 0;
    float tires = 0;

    static CarBeforeRace Of(const cars::BoughtCar& car);
    /// Each part at most at its durability.
    void RestoreTo(cars::BoughtCar& car) const;

    RECORD_FIELDS(VIN, fuellAmount, engine, gearbox, tires)
};

/// What the player has put into an online race and not had back: kept in the local save from the
/// lobby to the green light, so that a game that is closed meanwhile gives it back at its next
/// start. Amounts are in Zeda Rezaz.
struct HeldStake {
    float entry = 0;
    float bets = 0;
    std::optional<CarBeforeRace> car;

    bool IsEmpty() const { return entry == 0 && bets == 0 && !car; }

    RECORD_FIELDS(entry, bets, car)
};

}  // namespace online
