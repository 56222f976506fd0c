#pragma once

#include "base/event.h"
#include "cars/model/types/car_name.h"
#include "core/model/notice.h"

namespace cars {

/// Both ends are included.
struct PointRange {
    int min = 0;
    int max = 0;
};

/// What the player needs before a race can start. A refusal says what is wanting.
struct CheckCondition {
    /// The remedies of a refusal for fuel or condition; the hub's top bar answers by opening the
    /// screen where that is put right.
    static inline base::Event<> refillNeeded;
    static inline base::Event<> repairNeeded;

    static core::Verdict CheckFuell();
    static core::Verdict CheckFuellChampions();
    static core::Verdict CheckCarDamage();
    static core::Verdict CheckParkingForSpecialEvents(int necesarySpots);
    static core::Verdict CheckSpecialEventsCondition(PointRange range);

    /// Boss cars cannot be customised and are never drawn for a quick race. Shows nothing.
    static bool CheckBossCar(CarName carName);
};

}  // namespace cars
