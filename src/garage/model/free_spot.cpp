/*
 * Refuses as soon as the cars reach the profile's `garageSpot`, so 5 cars in 5 spots leave no
 * room.
 */
#include "garage/model/free_spot.h"

#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace garage {

core::Verdict RequireFreeSpot()
{
    if (core::Player().GetCars().Count() < core::Player().GetProfile().garageSpot) return {};
    return core::Verdict::Refuse("You don't have enough space in your garage.");
}

}  // namespace garage
