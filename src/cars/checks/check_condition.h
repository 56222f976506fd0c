#pragma once

#include "base/event.h"
#include "cars/model/types/car_name.h"

namespace cars {

/// Both ends are included.
struct PointRange {
    int min = 0;
    int max = 0;
};

/// What the player needs before a race can start. A check that fails says so with a toast and the
/// error sound.
struct CheckCondition {
    /// Raised by a failed check of fuel or condition; the hub's top bar answers by opening the
    /// screen where that is put right.
    static inline base::Event<> refillNeeded;
    static inline base::Event<> repairNeeded;

    static bool CheckFuell();
    static bool CheckFuellChampions();
    static bool CheckCarDamage();
    static bool CheckParkingForSpecialEvents(int necesarySpots);
    static bool CheckSpecialEventsCondition(PointRange range);

    /// Boss cars cannot be customised and are never drawn for a quick race. Shows nothing.
    static bool CheckBossCar(CarName carName);
};

}  // namespace cars
